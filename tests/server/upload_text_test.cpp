// The upload text parser: what it takes apart exactly and what it refuses.
#include <gtest/gtest.h>

#include "tools/quill-server/upload_text.h"

namespace quill::server {
namespace {

TEST(QuillServerUploadText, SplitsKeyAdaptersAndRowsExactly) {
  UploadParse parsed = ParseUploadText(
      "PC 01$192.168.1.5#00-1A-2B-3C-4D-5E^0.0.0.0#AA-BB-CC-DD-EE-FF$"
      "S1^2020-01-02^ Office &+%= ^14.0^{GUID}$S2^^^^");
  ASSERT_TRUE(parsed.ok) << parsed.error;
  const Upload& upload = parsed.upload;
  EXPECT_EQ(upload.terminalKey, "PC 01");
  ASSERT_EQ(upload.adapters.size(), 2u);
  EXPECT_EQ(upload.adapters[0].ip, "192.168.1.5");
  EXPECT_EQ(upload.adapters[0].mac, "00-1A-2B-3C-4D-5E");
  EXPECT_EQ(upload.adapters[1].ip, "0.0.0.0");
  ASSERT_EQ(upload.rows.size(), 2u);
  EXPECT_EQ(upload.rows[0].pkSoftware, "S1");
  EXPECT_EQ(upload.rows[0].modifiedTime, "2020-01-02");
  EXPECT_EQ(upload.rows[0].acturalSoftware, " Office &+%= ");  // blanks kept
  EXPECT_EQ(upload.rows[0].creator, "14.0");
  EXPECT_EQ(upload.rows[0].remark, "{GUID}");
  EXPECT_EQ(upload.rows[1].pkSoftware, "S2");
  EXPECT_EQ(upload.rows[1].remark, "");
}

TEST(QuillServerUploadText, EmptyAdapterListAndEmptyAnalysisAreValid) {
  UploadParse parsed = ParseUploadText("KEY$$");
  ASSERT_TRUE(parsed.ok) << parsed.error;
  EXPECT_EQ(parsed.upload.terminalKey, "KEY");
  EXPECT_TRUE(parsed.upload.adapters.empty());
  EXPECT_TRUE(parsed.upload.rows.empty());
}

TEST(QuillServerUploadText, RefusesTextsThatDoNotFollowTheLayout) {
  const char* refused[] = {
      "",                             // nothing
      "KEY",                          // no sections
      "KEY$1.1.1.1#AA",               // no analysis section
      "$1.1.1.1#AA$",                 // empty terminal key
      "KEY$1.1.1.1$",                 // adapter without '#'
      "KEY$1.1.1.1#AA#BB$",           // adapter with two '#'
      "KEY$1.1.1.1#AA^$",             // empty adapter item after '^'
      "KEY$$S1^a^b^c",                // row of 4 columns
      "KEY$$S1^a^b^c^d^e",            // row of 6 columns ('^' inside a value)
      "KEY$$S1^a^b^c^d$",             // empty row after '$'
      "KEY$$S1^a^b$c^d",              // '$' inside a value splits a row
      "KEY$$$",                       // an empty row where rows begin
  };
  for (const char* text : refused) {
    UploadParse parsed = ParseUploadText(text);
    EXPECT_FALSE(parsed.ok) << text;
    EXPECT_FALSE(parsed.error.empty()) << text;
  }
}

}  // namespace
}  // namespace quill::server
