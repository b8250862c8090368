#include <OSD_Path.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <string>

namespace
{
  struct SplitCase
  {
    const char* Name;
    const char* Input;
    OSD_SysType Type;
    const char* Node;
    const char* Disk;
    const char* Trek;
    const char* FileName;
    const char* Extension;
    int TrekLength;
    const char* Rebuilt; // SystemName in the same syntax
  };
  void PrintTo(const SplitCase& theCase, std::ostream* theStream) { *theStream << theCase.Name; }

  const SplitCase THE_SPLIT_CASES[] = {
    { "absolute_file",     "/home/user/model.step", OSD_Default, "", "", "|home|user|", "model", ".step", 2, "/home/user/model.step" },
    { "relative_file",     "data/part.stl",         OSD_Default, "", "", "data|",       "part",  ".stl",  1, "data/part.stl" },
    { "bare_file",         "part.stl",              OSD_Default, "", "", "",            "part",  ".stl",  0, "part.stl" },
    { "folder",            "/a/b/",                 OSD_Default, "", "", "|a|b|",       "",      "",      2, "/a/b/" },
    { "root",              "/",                     OSD_Default, "", "", "|",           "",      "",      0, "/" },
    { "empty",             "",                      OSD_Default, "", "", "",            "",      "",      0, "" },
    { "parent_items",      "../x/f.txt",            OSD_Default, "", "", "^|x|",        "f",     ".txt",  2, "../x/f.txt" },
    { "ends_with_parent",  "/a/b/..",               OSD_Default, "", "", "|a|b|^|",     "",      "",      3, "/a/b/../" },
    { "dots_dropped",      "./a/./b.c",             OSD_Default, "", "", "a|",          "b",     ".c",    1, "a/b.c" },
    { "repeated_slashes",  "/a//b///c",             OSD_Default, "", "", "|a|b|",       "c",     "",      2, "/a/b/c" },
    { "hidden_file",       "/home/.profile",        OSD_Default, "", "", "|home|",      ".profile", "",   1, "/home/.profile" },
    { "last_dot_wins",     "archive.tar.gz",        OSD_Default, "", "", "",            "archive.tar", ".gz", 0, "archive.tar.gz" },
    { "dot_in_folder",     "/v1.2/readme",          OSD_Default, "", "", "|v1.2|",      "readme", "",     1, "/v1.2/readme" },
    { "utf8",              "/tmp/donn\xC3\xA9\x65s/\xC3\xA9t\xC3\xA9.txt", OSD_Default, "", "", "|tmp|donn\xC3\xA9\x65s|", "\xC3\xA9t\xC3\xA9", ".txt", 2,
                           "/tmp/donn\xC3\xA9\x65s/\xC3\xA9t\xC3\xA9.txt" },
    { "backslash_is_name", "a\\b.txt",              OSD_Default, "", "", "",            "a\\b",  ".txt",  0, "a\\b.txt" },
    { "windows_drive",     "C:\\Users\\me\\file.igs", OSD_WindowsNT, "", "C:", "|Users|me|", "file", ".igs", 2, "C:\\Users\\me\\file.igs" },
    { "windows_mixed",     "D:/models\\part.stp",   OSD_WindowsNT, "", "D:", "|models|", "part", ".stp", 1, "D:\\models\\part.stp" },
    { "windows_unc",       "\\\\server\\share\\f.txt", OSD_WindowsNT, "server", "", "|share|", "f", ".txt", 1, "\\\\server\\share\\f.txt" },
    { "windows_extended",  "\\\\?\\C:\\big\\f.txt", OSD_WindowsNT, "", "C:", "|big|",  "f",     ".txt",  1, "C:\\big\\f.txt" },
  };

  class OSD_PathSplit : public ::testing::TestWithParam<SplitCase> {};
}

TEST_P(OSD_PathSplit, PartsAndSystemName)
{
  const SplitCase& aCase = GetParam();
  const OSD_Path aPath(aCase.Input, aCase.Type);
  EXPECT_STREQ(aPath.Node().ToCString(), aCase.Node);
  EXPECT_STREQ(aPath.Disk().ToCString(), aCase.Disk);
  EXPECT_STREQ(aPath.Trek().ToCString(), aCase.Trek);
  EXPECT_STREQ(aPath.Name().ToCString(), aCase.FileName);
  EXPECT_STREQ(aPath.Extension().ToCString(), aCase.Extension);
  EXPECT_EQ(aPath.TrekLength(), aCase.TrekLength);
  TCollection_AsciiString aRebuilt;
  aPath.SystemName(aRebuilt, aCase.Type);
  EXPECT_STREQ(aRebuilt.ToCString(), aCase.Rebuilt);
  // The rebuilt text parses to the same parts.
  const OSD_Path aSecond(aRebuilt, aCase.Type);
  EXPECT_STREQ(aSecond.Trek().ToCString(), aCase.Trek);
  EXPECT_STREQ(aSecond.Name().ToCString(), aCase.FileName);
  EXPECT_STREQ(aSecond.Extension().ToCString(), aCase.Extension);
}

INSTANTIATE_TEST_SUITE_P(Paths, OSD_PathSplit, ::testing::ValuesIn(THE_SPLIT_CASES),
                         [](const ::testing::TestParamInfo<SplitCase>& theInfo) { return std::string(theInfo.param.Name); });

namespace
{
  // How the application splits a path into folder and file through OSD_Path:
  // a named file keeps name + extension, a folder path gives its last level.
  void folderAndFile(const char* theInput, std::string& theFolder, std::string& theFile)
  {
    OSD_Path aPath(theInput);
    TCollection_AsciiString aFolder, aFile;
    if (!aPath.Name().IsEmpty())
    {
      aFile = aPath.Name() + aPath.Extension();
      aPath.SetName("");
      aPath.SetExtension("");
      aPath.SystemName(aFolder);
    }
    else if (aPath.TrekLength() < 2)
    {
      aFile = theInput;
    }
    else
    {
      aFile = aPath.TrekValue(aPath.TrekLength());
      aPath.UpTrek();
      aPath.SystemName(aFolder);
    }
    theFolder = aFolder.ToCString();
    theFile = aFile.ToCString();
  }
}

TEST(OSD_Path, FolderAndFileThroughTrekOperations)
{
  struct Row { const char* Input; const char* Folder; const char* File; };
  const Row aRows[] = {
    { "/a/b/c.txt", "/a/b/", "c.txt" },
    { "c.txt",      "",      "c.txt" },
    { "/a/b/",      "/a/",   "b"     },
    { "x/y/z/",     "x/y/",  "z"     },
    { "/a/",        "",      "/a/"   },
    { "a/",         "",      "a/"    },
  };
  for (const Row& aRow : aRows)
  {
    std::string aFolder, aFile;
    folderAndFile(aRow.Input, aFolder, aFile);
    EXPECT_EQ(aFolder, aRow.Folder) << aRow.Input;
    EXPECT_EQ(aFile, aRow.File) << aRow.Input;
  }
}

TEST(OSD_Path, TrekEditing)
{
  OSD_Path aPath("/a/b/c/f.txt");
  EXPECT_STREQ(aPath.TrekValue(1).ToCString(), "a");
  EXPECT_STREQ(aPath.TrekValue(3).ToCString(), "c");
  EXPECT_THROW(aPath.TrekValue(0), Standard_OutOfRange);
  EXPECT_THROW(aPath.TrekValue(4), Standard_OutOfRange);
  EXPECT_THROW(aPath.RemoveATrek(4), Standard_OutOfRange);
  EXPECT_THROW(aPath.InsertATrek("x", 5), Standard_OutOfRange);

  aPath.InsertATrek("x", 1);
  aPath.InsertATrek("end", 5);
  EXPECT_STREQ(aPath.Trek().ToCString(), "|x|a|b|c|end|");
  aPath.RemoveATrek(TCollection_AsciiString("b"));
  aPath.RemoveATrek(1);
  EXPECT_STREQ(aPath.Trek().ToCString(), "|a|c|end|");
  aPath.DownTrek("d");
  aPath.UpTrek();
  aPath.UpTrek();
  TCollection_AsciiString aName;
  aPath.SystemName(aName);
  EXPECT_STREQ(aName.ToCString(), "/a/c/f.txt");

  // The root stays the root; a relative path climbs with "^".
  OSD_Path aRoot("/f");
  aRoot.UpTrek();
  EXPECT_STREQ(aRoot.Trek().ToCString(), "|");
  OSD_Path aRelative("a/f");
  aRelative.UpTrek();
  aRelative.UpTrek();
  aRelative.SystemName(aName);
  EXPECT_STREQ(aName.ToCString(), "../f");
}

TEST(OSD_Path, AbsoluteResolvesAgainstBase)
{
  struct Row { const char* Relative; const char* Base; const char* Result; };
  const Row aRows[] = {
    { "x/f.txt",      "/home/u/",       "/home/u/x/f.txt" },
    { "../f.txt",     "/home/u/m.step", "/home/f.txt" },
    { "../../../f",   "/a/",            "/f" },
    { "/abs/f",       "/home/",         "/abs/f" },
    { "rel/f",        "other/",         "rel/f" },
  };
  for (const Row& aRow : aRows)
  {
    OSD_Path aPath(aRow.Relative);
    aPath.Absolute(OSD_Path(aRow.Base));
    TCollection_AsciiString aName;
    aPath.SystemName(aName);
    EXPECT_STREQ(aName.ToCString(), aRow.Result) << aRow.Relative << " on " << aRow.Base;
  }
}

TEST(OSD_Path, AbsolutePathRule)
{
  struct Row { const char* Path; bool IsAbsolute; };
  const Row aRows[] = {
    { "\\\\server\\share",  true  },
    { "C:\\dir\\file",      true  },
    { "c:relative",         true  },
    { "/home/user",         true  },
    { "//double",           false },
    { "http://host/x.png",  true  },
    { "content://a/b",      true  },
    { "://no-scheme",       false },
    { "dir/file.png",       false },
    { "./file.png",         false },
    { "",                   false },
    { "a",                  false },
  };
  for (const Row& aRow : aRows)
  {
    EXPECT_EQ(bool(OSD_Path::IsAbsolutePath(aRow.Path)), aRow.IsAbsolute) << "'" << aRow.Path << "'";
    EXPECT_EQ(bool(OSD_Path::IsRelativePath(aRow.Path)), !aRow.IsAbsolute) << "'" << aRow.Path << "'";
  }
  EXPECT_TRUE(OSD_Path::IsUncExtendedPath("\\\\?\\UNC\\server\\x"));
  EXPECT_TRUE(OSD_Path::IsUncPath("\\\\?\\UNC\\server\\x"));
  EXPECT_FALSE(OSD_Path::IsUncPath("\\\\?\\C:\\x"));
  EXPECT_TRUE(OSD_Path::IsNtExtendedPath("\\\\?\\C:\\x"));
  EXPECT_FALSE(OSD_Path::IsAbsolutePath(nullptr));
}

TEST(OSD_Path, StaticSplitters)
{
  struct Row { const char* Path; const char* Folder; const char* File; const char* Name; const char* Ext; };
  const Row aRows[] = {
    { "/a/b/c.txt",     "/a/b/",  "c.txt",   "/a/b/c",  "txt" },
    { "c.txt",          "",       "c.txt",   "c",       "txt" },
    { "C:\\d\\e.STEP",  "C:\\d\\", "e.STEP", "C:\\d\\e", "STEP" },
    { "/a.b/file",      "/a.b/",  "file",    "/a.b/file", "" },
    { "/a/.hidden",     "/a/",    ".hidden", "/a/.hidden", "" },
    { "/a/b/",          "/a/b/",  "",        "/a/b/",   "" },
  };
  for (const Row& aRow : aRows)
  {
    TCollection_AsciiString aFolder, aFile, aName, anExt;
    OSD_Path::FolderAndFileFromPath(aRow.Path, aFolder, aFile);
    EXPECT_STREQ(aFolder.ToCString(), aRow.Folder) << aRow.Path;
    EXPECT_STREQ(aFile.ToCString(), aRow.File) << aRow.Path;
    OSD_Path::FileNameAndExtension(aRow.Path, aName, anExt);
    EXPECT_STREQ(aName.ToCString(), aRow.Name) << aRow.Path;
    EXPECT_STREQ(anExt.ToCString(), aRow.Ext) << aRow.Path;
  }
  // The input may be one of the outputs.
  TCollection_AsciiString aPath("/x/y.z"), aFile;
  OSD_Path::FolderAndFileFromPath(aPath, aPath, aFile);
  EXPECT_STREQ(aPath.ToCString(), "/x/");
  EXPECT_STREQ(aFile.ToCString(), "y.z");
}

TEST(OSD_Path, Validity)
{
  EXPECT_TRUE(OSD_Path::IsValid("/a/b.txt"));
  EXPECT_FALSE(OSD_Path::IsValid(""));
  EXPECT_FALSE(OSD_Path::IsValid("a\tb"));
  EXPECT_TRUE(OSD_Path::IsValid("a|b?", OSD_Default));
  EXPECT_FALSE(OSD_Path::IsValid("a|b?", OSD_WindowsNT));
  EXPECT_TRUE(OSD_Path::IsValid("C:\\x", OSD_WindowsNT));
  EXPECT_FALSE(OSD_Path::IsValid("C:\\x:y", OSD_WindowsNT));
  EXPECT_TRUE(OSD_Path::IsValid("\\\\?\\C:\\x", OSD_WindowsNT));
}
