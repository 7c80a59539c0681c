// The disk and firmware answers of the hardware pass: the first byte picks the parser, the rest is the
// answer (an identify block, a storage device descriptor, a serial and model to fold, an SMBIOS table).
#include <FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "collector/hardware/identify_block.h"
#include "collector/hardware/serial_fold.h"
#include "collector/hardware/smbios_memory.h"
#include "collector/hardware/storage_descriptor.h"
#include "fuzz/fuzz_support.h"

namespace {

using quill::fuzz::Require;
namespace hw = quill::hardware;

bool IsTrimmedPrintable(const std::string& text) {
  for (unsigned char c : text)
    if (c < 0x20 || c >= 0x7F) return false;
  return text.empty() || (text.front() != ' ' && text.back() != ' ');
}

void Identify(std::span<const std::uint8_t> block) {
  const hw::IdentifyTexts texts = hw::ReadIdentifyTexts(block);
  if (block.size() < 512) {
    Require(texts.rawSerial.empty() && texts.serial.empty() && texts.model.empty(), "texts from a short block");
    return;
  }
  Require(texts.rawSerial.size() == 20, "the raw serial is not 20 characters", {texts.rawSerial});
  Require(texts.rawSerial.compare(0, texts.serial.size(), texts.serial) == 0,
          "the serial is not a beginning of the raw serial", {texts.rawSerial, texts.serial});
  Require(texts.serial.find('\0') == std::string::npos && texts.model.find('\0') == std::string::npos,
          "a zero byte inside a text");
  Require(texts.model.size() <= 40, "a model longer than 40 characters", {texts.model});
  // Words 10 to 19, high byte first.
  for (std::size_t i = 0; i < 20; ++i) {
    const std::size_t word = 10 + i / 2;
    const std::uint8_t expected = block[2 * word + (i % 2 == 0 ? 1 : 0)];
    Require(static_cast<std::uint8_t>(texts.rawSerial[i]) == expected, "the raw serial's byte order",
            {texts.rawSerial});
  }
}

void Descriptor(FuzzedDataProvider& input) {
  const std::uint32_t offset = input.ConsumeIntegral<std::uint32_t>();
  const bool swap = input.ConsumeBool();
  const std::vector<std::uint8_t> answer = input.ConsumeRemainingBytes<std::uint8_t>();
  const hw::DescriptorTexts texts = hw::ReadDescriptorTexts(answer);
  for (const std::string* text : {&texts.vendor, &texts.product, &texts.revision, &texts.serial})
    Require(IsTrimmedPrintable(*text), "a descriptor text that is not trimmed printable ASCII", {*text});
  const std::string one = hw::DescriptorText(answer, offset, swap);
  Require(IsTrimmedPrintable(one), "a descriptor text that is not trimmed printable ASCII", {one});
  if (offset == 0 || offset >= answer.size()) Require(one.empty(), "a text from outside the answer", {one});
}

void Fold(FuzzedDataProvider& input) {
  const std::string serial = input.ConsumeRandomLengthString(64);
  const std::string model = input.ConsumeRemainingBytesAsString();
  const std::uint32_t folded = hw::FoldDiskSerial(serial, model);
  Require(folded >= 300000000u && folded <= 699999999u, "a folded serial outside 300000000 .. 699999999",
          {serial, model, std::to_string(folded)});
  Require(folded == hw::FoldDiskSerial(serial, model), "the fold is not a function of its inputs");
}

void Smbios(FuzzedDataProvider& input) {
  hw::SmbiosVersion version;
  version.major = input.ConsumeIntegralInRange(0, 4);
  version.minor = input.ConsumeIntegralInRange(0, 9);
  const std::vector<std::uint8_t> table = input.ConsumeRemainingBytes<std::uint8_t>();
  const std::string text = hw::MemoryDevicesText(table, version);
  for (unsigned char c : text) Require(c >= 0x20 && c < 0x7F, "a memory text with unprintable bytes", {text});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  FuzzedDataProvider input(data + 1, size - 1);
  switch (data[0] % 4) {
    case 0:
      Identify(std::span<const std::uint8_t>(data + 1, size - 1));
      break;
    case 1:
      Descriptor(input);
      break;
    case 2:
      Fold(input);
      break;
    default:
      Smbios(input);
      break;
  }
  return 0;
}
