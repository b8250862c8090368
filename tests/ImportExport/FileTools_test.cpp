#include "ImportExportTestTools.h"

#include <FileTools.h>
#include <Tools.h>

#include <vector>

namespace
{
  struct NameExtCase
  {
    const char* Name;
    const char* Path;
    const char* FileName;
    const char* Extension;
  };

  const NameExtCase THE_NAME_EXT_CASES[] = {
    { "upper_case_lowered", "/data/Model.STEP", "/data/Model", "step" },
    { "hidden_file_in_folder", "/data/.hidden", "/data/", "hidden" },
    { "dot_first_character", ".stp", ".stp", "" },
    { "no_dot", "/data/readme", "/data/readme", "" },
    { "last_dot_wins", "a.tar.gz", "a.tar", "gz" },
    { "dot_last_character", "name.", "name.", "" },
    { "dot_in_folder_crossed", "/models/rev.2/readme", "/models/rev", "2/readme" },
    { "folder_dot_then_file_ext", "/models/rev.2/part.obj", "/models/rev.2/part", "obj" },
    { "nineteen_characters", "a.abcdefghijklmnopqrs", "a", "abcdefghijklmnopqrs" },
    { "twenty_characters", "a.abcdefghijklmnopqrst", "a.abcdefghijklmnopqrst", "" },
    { "thirty_characters", "x.abcdefghijklmnopqrstuvwxyz0123", "x.abcdefghijklmnopqrstuvwxyz0123", "" },
    { "single_character", "a", "a", "" },
    { "empty", "", "", "" },
  };

  struct FolderFileCase
  {
    const char* Name;
    const char* Path;
    const char* Folder;
    const char* File;
  };

  const FolderFileCase THE_FOLDER_FILE_CASES[] = {
    { "file_in_folders", "/a/b/c.txt", "/a/b/", "c.txt" },
    { "trailing_separator", "/a/b/", "/a/", "b" },
    { "single_folder_level", "/a/", "", "/a/" },
    { "bare_file", "c.txt", "", "c.txt" },
    { "relative_folder", "x/y.obj", "x/", "y.obj" },
  };
}

TEST(FileTools, FileNameAndExtension)
{
  for (const NameExtCase& aCase : THE_NAME_EXT_CASES)
  {
    TCollection_AsciiString aName("junk"), anExt("junk");
    FileTools::GetFileNameAndExtension(aCase.Path, aName, anExt);
    EXPECT_STREQ(aCase.FileName, aName.ToCString()) << aCase.Name;
    EXPECT_STREQ(aCase.Extension, anExt.ToCString()) << aCase.Name;
  }
}

TEST(FileTools, FolderAndFile)
{
  for (const FolderFileCase& aCase : THE_FOLDER_FILE_CASES)
  {
    TCollection_AsciiString aFolder("junk"), aFile("junk");
    FileTools::GetFolderAndFile(aCase.Path, aFolder, aFile);
    EXPECT_STREQ(aCase.Folder, aFolder.ToCString()) << aCase.Name;
    EXPECT_STREQ(aCase.File, aFile.ToCString()) << aCase.Name;
  }
}

TEST(FileTools, FindRelativePathTakesTheShortestExistingTail)
{
  IETest::TempDir aDir;
  IETest::WriteFile(aDir.Path() / "model/tex/wood.png", "x");
  IETest::WriteFile(aDir.Path() / "model/stone.png", "x");
  const TCollection_AsciiString aModel = aDir("model");

  TCollection_AsciiString aRelative;
  EXPECT_TRUE(FileTools::FindRelativePath("C:/work/tex/wood.png", aModel, aRelative));
  EXPECT_STREQ("tex/wood.png", aRelative.ToCString());

  // the file name alone is tried first
  EXPECT_TRUE(FileTools::FindRelativePath("/far/away/stone.png", aModel + "/", aRelative));
  EXPECT_STREQ("stone.png", aRelative.ToCString());

  aRelative = "kept";
  EXPECT_FALSE(FileTools::FindRelativePath("/far/away/missing.png", aModel, aRelative));
  EXPECT_STREQ("kept", aRelative.ToCString());
  // the topmost component is never tried
  EXPECT_FALSE(FileTools::FindRelativePath("stone.png", aModel, aRelative));
}

TEST(FileTools, CopyFileTo)
{
  IETest::TempDir aDir;
  IETest::WriteFile(aDir.Path() / "src.bin", std::string("a\0b", 3));
  IETest::MessageRecorder aMessages;

  EXPECT_TRUE(FileTools::CopyFileTo(aDir("src.bin"), aDir("dst.bin")));
  EXPECT_EQ(std::string("a\0b", 3), IETest::ReadFile(aDir.Path() / "dst.bin"));

  // the same path counts as copied and touches nothing
  EXPECT_TRUE(FileTools::CopyFileTo(aDir("none.bin"), aDir("none.bin")));
  EXPECT_FALSE(std::filesystem::exists(aDir.Path() / "none.bin"));

  EXPECT_FALSE(FileTools::CopyFileTo("", aDir("dst.bin")));
  EXPECT_FALSE(FileTools::CopyFileTo(aDir("src.bin"), ""));
  EXPECT_TRUE(aMessages.Texts().empty());

  EXPECT_FALSE(FileTools::CopyFileTo(aDir("missing.bin"), aDir("dst2.bin")));
  const std::string anExpected =
      std::string("Failed to copy file - source file '") + aDir("missing.bin").ToCString() + "' does not exist\n";
  ASSERT_EQ(1u, aMessages.Texts().size());
  EXPECT_EQ(anExpected, aMessages.Texts()[0]);
  EXPECT_EQ(Message_Fail, aMessages.Gravities()[0]);
}

TEST(FileTools, DeleteFolderRecursively)
{
  IETest::TempDir aDir;
  IETest::WriteFile(aDir.Path() / "tree/a.txt", "a");
  IETest::WriteFile(aDir.Path() / "tree/sub/b.txt", "b");
  IETest::WriteFile(aDir.Path() / "tree/sub/deeper/.hidden", "c");
  std::filesystem::create_directories(aDir.Path() / "tree/empty");
  IETest::WriteFile(aDir.Path() / "single.txt", "s");

  EXPECT_TRUE(FileTools::DeleteFolderRecursively(aDir("tree")));
  EXPECT_FALSE(std::filesystem::exists(aDir.Path() / "tree"));

  EXPECT_TRUE(FileTools::DeleteFolderRecursively(aDir("single.txt")));
  EXPECT_FALSE(std::filesystem::exists(aDir.Path() / "single.txt"));

  EXPECT_FALSE(FileTools::DeleteFolderRecursively(aDir("missing")));
  EXPECT_TRUE(std::filesystem::exists(aDir.Path()));
}

TEST(FileTools, DeleteFolderRecursivelyDoesNotFollowLinksOut)
{
  IETest::TempDir aDir;
  IETest::WriteFile(aDir.Path() / "outside/keep.txt", "k");
  IETest::WriteFile(aDir.Path() / "tree/a.txt", "a");
  std::filesystem::create_directory_symlink(aDir.Path() / "outside", aDir.Path() / "tree/link");

  EXPECT_TRUE(FileTools::DeleteFolderRecursively(aDir("tree")));
  EXPECT_FALSE(std::filesystem::exists(aDir.Path() / "tree"));
  EXPECT_TRUE(std::filesystem::exists(aDir.Path() / "outside/keep.txt"));
}

namespace
{
  struct SplitCase
  {
    const char* Name;
    const char* Text;
    std::vector<std::string> Lines;
  };
}

TEST(Tools, SplitLines)
{
  const SplitCase aCases[] = {
    { "mixed_line_ends_and_repeats", "a\r\nb\n\nb \nc", { "a", "b", "c" } },
    { "single_character", "x", { "x" } },
    { "empty", "", {} },
    { "carriage_returns_only", "one\rtwo\r", { "one", "two" } },
    { "blank_line_is_one_empty_entry", "a\n   \n\t\nb", { "a", "", "b" } },
    { "trailing_blanks_trimmed", "left  \r\n  right", { "left", "  right" } },
  };
  for (const SplitCase& aCase : aCases)
  {
    NCollection_IndexedMap<TCollection_AsciiString> aLines;
    Tools::SplitLines(aCase.Text, aLines);
    ASSERT_EQ(int(aCase.Lines.size()), aLines.Extent()) << aCase.Name;
    for (int anIndex = 1; anIndex <= aLines.Extent(); ++anIndex)
    {
      EXPECT_EQ(aCase.Lines[size_t(anIndex - 1)], aLines.FindKey(anIndex).ToCString()) << aCase.Name;
    }
  }
}
