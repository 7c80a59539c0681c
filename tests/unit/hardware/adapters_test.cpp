#include <gtest/gtest.h>

#include <string>

#include "collector/hardware/adapters.h"
#include "fake_machine.h"

namespace quill::hardware {
namespace {

using testing::FakeNetworkAdapters;
using testing::NumberedAdapter;
using testing::NumberedAdapters;

TEST(AdapterList, OneEntryPerAdapterInSystemOrder) {
  struct Case {
    int adapters;
    std::string expected;
  };
  const Case cases[] = {
      {0, ""},
      {1, "10.0.0.1#00-11-22-33-44-01"},
      {2, "10.0.0.1#00-11-22-33-44-01^10.0.0.2#00-11-22-33-44-02"},
      {5, "10.0.0.1#00-11-22-33-44-01^10.0.0.2#00-11-22-33-44-02^10.0.0.3#00-11-22-33-44-03^"
          "10.0.0.4#00-11-22-33-44-04^10.0.0.5#00-11-22-33-44-05"},
  };
  for (const Case& c : cases) {
    FakeNetworkAdapters adapters;
    adapters.adapters = NumberedAdapters(c.adapters);
    EXPECT_EQ(BuildAdapterList(adapters), c.expected) << c.adapters << " adapters";
  }
}

TEST(AdapterList, FailedQueryGivesNoAdapters) {
  FakeNetworkAdapters adapters;
  adapters.adapters = NumberedAdapters(2);
  adapters.listError = platform::kErrorBufferOverflow;  // a list larger than the buffer
  EXPECT_EQ(BuildAdapterList(adapters), "");
  AdapterRecord record;
  record.Description = "kept";
  EXPECT_FALSE(ReadAdapter(adapters, 0, record));
  EXPECT_EQ(record.Description, "kept");
}

TEST(ReadAdapter, FillsEveryFieldOfTheAdapterAtTheIndex) {
  FakeNetworkAdapters adapters;
  adapters.adapters = NumberedAdapters(3);
  adapters.dnsServers[102] = "8.8.8.8";
  AdapterRecord record;
  ASSERT_TRUE(ReadAdapter(adapters, 1, record));
  EXPECT_EQ(record, (AdapterRecord{"{GUID-2}", "Adapter 2", "00-11-22-33-44-02", "Static IP", "10.0.0.2",
                                   "255.255.255.0", "8.8.8.8", "10.0.0.254"}));
  EXPECT_EQ(adapters.dnsQueries, std::vector<std::uint32_t>{102}) << "asked by the adapter's interface index";

  ASSERT_TRUE(ReadAdapter(adapters, 0, record));
  EXPECT_EQ(record.AddressMode, "Dynamic Address (DHCP)");
  EXPECT_FALSE(ReadAdapter(adapters, 3, record)) << "past the end of the list";
}

TEST(ReadAdapter, DnsServerIsWrittenOnlyWhenItsQuerySucceeds) {
  FakeNetworkAdapters adapters;
  adapters.adapters = NumberedAdapters(1);
  AdapterRecord record;
  record.DnsServer = "left by the caller";
  ASSERT_TRUE(ReadAdapter(adapters, 0, record));
  EXPECT_EQ(record.DnsServer, "left by the caller");
  adapters.dnsServers[101] = "";
  ASSERT_TRUE(ReadAdapter(adapters, 0, record));
  EXPECT_EQ(record.DnsServer, "") << "an adapter without DNS server";
}

TEST(ReadAdapter, LongTextsAreCutToTheirField) {
  FakeNetworkAdapters adapters;
  platform::NetworkAdapter a = NumberedAdapter(1);
  a.name = std::string(200, 'N');
  a.description = std::string(100, 'D');
  a.ipAddress = std::string(40, '1');
  a.gateway = std::string(40, 'G');
  adapters.adapters = {a};
  adapters.dnsServers[101] = std::string(40, 'S');
  AdapterRecord record;
  ASSERT_TRUE(ReadAdapter(adapters, 0, record));
  EXPECT_EQ(record.AdapterName, std::string(127, 'N'));
  EXPECT_EQ(record.Description, std::string(63, 'D'));
  EXPECT_EQ(record.IpAddress, std::string(31, '1'));
  EXPECT_EQ(record.Gateway, std::string(31, 'G'));
  EXPECT_EQ(record.DnsServer, std::string(31, 'S'));
}

TEST(ReadAdapter, CutNeverSplitsADoubleByteCharacter) {
  FakeNetworkAdapters adapters;
  platform::NetworkAdapter a = NumberedAdapter(1);
  // "AB" then 40 GBK characters (网, CD F8): the 63-byte limit falls in the middle of the 31st.
  a.description = "AB";
  for (int i = 0; i < 40; ++i) a.description += "\xCD\xF8";
  adapters.adapters = {a};
  AdapterRecord record;
  ASSERT_TRUE(ReadAdapter(adapters, 0, record));
  std::string whole = "AB";
  for (int i = 0; i < 30; ++i) whole += "\xCD\xF8";
  EXPECT_EQ(record.Description, whole);
}

TEST(MacText, FirstSixBytesUpperCaseWithDashes) {
  EXPECT_EQ(MacText({0x0a, 0xbc, 0xde, 0xf0, 0x12, 0x34, 0x56, 0x78}), "0A-BC-DE-F0-12-34");
  EXPECT_EQ(MacText({0xff, 0x01}), "FF-01-00-00-00-00") << "a short address reads as zeros";
  EXPECT_EQ(MacText({}), "00-00-00-00-00-00");
}

TEST(AdapterRowText, NineFieldsWithTheGatewayBeforeTheDnsServer) {
  AdapterRecord r{"{NAME}", "Desc", "00-11-22-33-44-55", "Static IP", "10.0.0.1", "255.0.0.0", "8.8.4.4", "10.0.0.254"};
  EXPECT_EQ(AdapterRowText(r), "{NAME}##Desc#00-11-22-33-44-55#Static IP#10.0.0.1#255.0.0.0#10.0.0.254#8.8.4.4");
}

}  // namespace
}  // namespace quill::hardware
