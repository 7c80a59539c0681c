// The codec on real files: TransformFile, DecodeToTemp and EncodeInPlace, their results and failures.
#include "collector/store/file_codec.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "codec_test_support.h"
#include "tests/support/fake_temp_files.h"
#include "tests/support/recording_notifier.h"
#include "tests/support/scratch_folder.h"

namespace quill::store {
namespace {

using quill::testing::FakeTempFiles;
using quill::testing::RecordingNotifier;
using testing::Bytes;
using quill::testing::ScratchFolder;
using testing::TestBytes;

void WriteFile(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good()) << path;
}

Bytes ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool Exists(const std::string& path) { return std::filesystem::exists(path); }

Bytes Transformed(Bytes bytes, CodecDirection direction) {
  EXPECT_TRUE(TransformBytes(bytes, direction));
  return bytes;
}

TEST(TransformFile, WritesTheTransformedBytesAndLeavesTheInput) {
  ScratchFolder folder;
  const std::string in = folder.PathOf("plain.db");
  const std::string out = folder.PathOf("sealed.dll");
  const Bytes plain = TestBytes(8192);
  WriteFile(in, plain);

  std::string error;
  ASSERT_TRUE(TransformFile(in, out, CodecDirection::Encode, &error)) << error;
  EXPECT_EQ(ReadFile(in), plain);
  EXPECT_EQ(ReadFile(out), Transformed(plain, CodecDirection::Encode));
  EXPECT_FALSE(Exists(out + ".partial"));

  // Replacing an existing output, and the way back.
  const std::string back = folder.PathOf("back.db");
  WriteFile(back, Bytes(100, 7));
  ASSERT_TRUE(TransformFile(out, back, CodecDirection::Decode, &error)) << error;
  EXPECT_EQ(ReadFile(back), plain);
}

TEST(TransformFile, ReportsEachFailureInOneLineAndWritesNothing) {
  ScratchFolder folder;
  const std::string good = folder.PathOf("good.bin");
  const std::string shortFile = folder.PathOf("short.bin");
  WriteFile(good, TestBytes(64));
  WriteFile(shortFile, TestBytes(14));
  struct Case {
    std::string in;
    std::string out;
    std::string expectedPart;
  };
  const Case cases[] = {
      {folder.PathOf("missing.bin"), folder.PathOf("o1.bin"), "cannot open input file"},
      {shortFile, folder.PathOf("o2.bin"), "too short"},
      {good, folder.PathOf("no-such-folder/o3.bin"), "cannot create output file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expectedPart);
    std::string error;
    EXPECT_FALSE(TransformFile(c.in, c.out, CodecDirection::Decode, &error));
    EXPECT_NE(error.find(c.expectedPart), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    EXPECT_FALSE(Exists(c.out));
    EXPECT_FALSE(Exists(c.out + ".partial"));
  }
  EXPECT_EQ(ReadFile(shortFile), TestBytes(14));
}

TEST(CodecFiles, EncodeInPlaceThenDecodeToTempRestoresTheFile) {
  ScratchFolder folder;
  const std::string path = folder.PathOf("Quillbase.Dll");
  const Bytes plain = TestBytes(3 * 4096);
  WriteFile(path, plain);

  ASSERT_TRUE(EncodeInPlace(path));
  const Bytes sealed = ReadFile(path);
  EXPECT_EQ(sealed, Transformed(plain, CodecDirection::Encode));

  FakeTempFiles tempFiles;
  RecordingNotifier notifier;
  TempDbCopy copy(tempFiles, notifier);
  ASSERT_TRUE(DecodeToTemp(copy, path));
  ASSERT_FALSE(copy.path().empty());
  EXPECT_NE(copy.path(), path);
  EXPECT_NE(copy.path().find("Aa_"), std::string::npos) << copy.path();
  EXPECT_EQ(ReadFile(copy.path()), plain);
  EXPECT_EQ(ReadFile(path), sealed);  // the encrypted file is only read
}

TEST(CodecFiles, EncodeInPlaceFailsWithoutTouchingWhatItCannotEncode) {
  ScratchFolder folder;
  const std::string tooShort = folder.PathOf("short.bin");
  WriteFile(tooShort, TestBytes(10));
  EXPECT_FALSE(EncodeInPlace(folder.PathOf("missing.bin")));
  EXPECT_FALSE(EncodeInPlace(tooShort));
  EXPECT_EQ(ReadFile(tooShort), TestBytes(10));
  EXPECT_FALSE(Exists(folder.PathOf("missing.bin")));
}

TEST(CodecFiles, DecodeToTempFailuresLeaveNoCopy) {
  ScratchFolder folder;
  const std::string sealed = folder.PathOf("sealed.bin");
  const std::string tooShort = folder.PathOf("short.bin");
  WriteFile(sealed, TestBytes(64));
  WriteFile(tooShort, TestBytes(14));
  struct Case {
    const char* what;
    std::string input;
    std::string tempName;  // what the temporary folder hands out
    bool tempFails;
    int expectedTempCalls;
  };
  const Case cases[] = {
      {"missing input", folder.PathOf("missing.bin"), folder.PathOf("t1.tmp"), false, 0},
      {"too short", tooShort, folder.PathOf("t2.tmp"), false, 0},
      {"no temporary name", sealed, "", true, 1},
      {"temporary file not writable", sealed, folder.PathOf("no-such-folder/t3.tmp"), false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeTempFiles tempFiles;
    tempFiles.nextName = c.tempName;
    tempFiles.failCreate = c.tempFails;
    RecordingNotifier notifier;
    TempDbCopy copy(tempFiles, notifier);
    EXPECT_FALSE(DecodeToTemp(copy, c.input));
    EXPECT_TRUE(copy.path().empty());
    EXPECT_EQ(tempFiles.createCalls, c.expectedTempCalls);
    if (!c.tempName.empty()) {
      EXPECT_FALSE(Exists(c.tempName));
    }
    EXPECT_TRUE(notifier.messages.empty());
  }
}

// A plain copy of the catalog must not outlive its holder, and a removal that fails must not pass unseen.
class TempDbCopyOwner : public ::testing::Test {
 protected:
  void SetUp() override { WriteFile(sealed, Transformed(TestBytes(4096), CodecDirection::Encode)); }
  // Decodes the sealed file into a copy held only for the duration of the call; the copy's path.
  std::string DecodeInScope() {
    TempDbCopy copy(tempFiles, notifier);
    EXPECT_TRUE(DecodeToTemp(copy, sealed));
    EXPECT_TRUE(Exists(copy.path()));
    return copy.path();
  }

  ScratchFolder folder;
  const std::string sealed = folder.PathOf("Quillbase.Dll");
  FakeTempFiles tempFiles;
  RecordingNotifier notifier;
};

TEST_F(TempDbCopyOwner, RemovesTheCopyWhenItEnds) {
  const std::string decoded = DecodeInScope();
  EXPECT_FALSE(Exists(decoded));
  EXPECT_EQ(tempFiles.removals, std::vector<std::string>{decoded});
  EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(TempDbCopyOwner, AFailedRemovalIsToldAndKeptForTheCaller) {
  tempFiles.failRemoval = true;
  {
    TempDbCopy copy(tempFiles, notifier);
    ASSERT_TRUE(DecodeToTemp(copy, sealed));
    const std::string decoded = copy.path();
    EXPECT_FALSE(copy.Remove());
    EXPECT_EQ(copy.LeftBehind(), decoded);
    EXPECT_EQ(copy.path(), "");
    std::remove(decoded.c_str());
  }
  ASSERT_EQ(notifier.messages.size(), 1u);  // told once, not again when the holder ends
  EXPECT_EQ(notifier.messages[0].text, L"操作权限不够！");
  EXPECT_EQ(notifier.messages[0].caption, L"系统提示");
}

TEST_F(TempDbCopyOwner, AFailedRemovalWhenItEndsIsToldToo) {
  tempFiles.failRemoval = true;
  const std::string decoded = DecodeInScope();
  EXPECT_EQ(notifier.messages.size(), 1u);
  EXPECT_TRUE(Exists(decoded));
  std::remove(decoded.c_str());
}

}  // namespace
}  // namespace quill::store
