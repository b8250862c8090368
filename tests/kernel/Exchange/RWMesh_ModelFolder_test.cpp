#include <RWMesh_ModelFolder.hxx>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace
{
  namespace fs = std::filesystem;

  //! A model folder with links, sub-folders and a file outside of it.
  class ModelTree
  {
  public:
    ModelTree()
    {
      myRoot = fs::temp_directory_path()
             / (std::string("zelvora_modelfolder_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
      fs::remove_all(myRoot);
      fs::create_directories(myRoot / "model" / "sub");
      fs::create_directories(myRoot / "model" / "folder.png");
      fs::create_directories(myRoot / "outdir");
      for (const char* aName : {"secret.png", "outdir/x.png", "model/in.png", "model/a b.png", "model/sub/deep.png"})
        std::ofstream(myRoot / aName) << "x";
      fs::create_symlink(myRoot / "secret.png", myRoot / "model" / "link_out.png");
      fs::create_symlink("in.png", myRoot / "model" / "link_in.png");
      fs::create_symlink("../outdir", myRoot / "model" / "dirlink");
      fs::create_directory_symlink(myRoot / "model", myRoot / "modellink");
    }
    ~ModelTree()
    {
      std::error_code anError;
      fs::remove_all(myRoot, anError);
    }
    std::string Path(const std::string& theName) const { return (myRoot / theName).string(); }

  private:
    fs::path myRoot;
  };
}

TEST(RWMesh_ModelFolder, LinksEscapesAndTrailingNames)
{
  const ModelTree aTree;
  struct Case
  {
    const char* Name;
    const char* Path;
    bool IsEncoded;
    bool ToFindTrailing;
    RWMesh_ModelFolder::Status Status;
    const char* Resolved; //!< below the model folder; nullptr when nothing is handed out
  };
  const Case THE_CASES[] = {
    // symbolic links: followed, but they must end inside the folder
    {"link inside", "link_in.png", false, false, RWMesh_ModelFolder::Status_OK, "link_in.png"},
    {"link leading out", "link_out.png", false, false, RWMesh_ModelFolder::Status_Outside, nullptr},
    {"folder link leading out", "dirlink/x.png", false, false, RWMesh_ModelFolder::Status_Outside, nullptr},
    {"no trailing lookup for a link", "link_out.png", false, true, RWMesh_ModelFolder::Status_Outside, nullptr},
    // what names no file or no local file
    {"back to the folder", "sub/..", false, false, RWMesh_ModelFolder::Status_NoName, nullptr},
    {"scheme", "file:in.png", false, false, RWMesh_ModelFolder::Status_Absolute, nullptr},
    {"drive-relative", "c:in.png", false, false, RWMesh_ModelFolder::Status_Absolute, nullptr},
    {"colon after a folder", "sub/a:b.png", false, false, RWMesh_ModelFolder::Status_NotFound, "sub/a:b.png"},
    // percent-encoded URIs
    {"escapes not decoded in a plain path", "a%20b.png", false, false, RWMesh_ModelFolder::Status_NotFound, "a%20b.png"},
    {"encoded blank", "a%20b.png", true, false, RWMesh_ModelFolder::Status_OK, "a b.png"},
    {"encoded climbing", "sub/%2e%2e/%2E%2E/secret.png", true, false, RWMesh_ModelFolder::Status_Outside, nullptr},
    {"encoded slash", "sub%2Fdeep.png", true, false, RWMesh_ModelFolder::Status_OK, "sub/deep.png"},
    {"encoded backslash", "sub%5cdeep.png", true, false, RWMesh_ModelFolder::Status_OK, "sub/deep.png"},
    {"encoded absolute", "%2Fetc%2Fpasswd", true, false, RWMesh_ModelFolder::Status_Absolute, nullptr},
    {"NUL byte", "in.png%00.bin", true, false, RWMesh_ModelFolder::Status_NoName, nullptr},
    {"broken escape kept", "50%zz.png%4", true, false, RWMesh_ModelFolder::Status_NotFound, "50%zz.png%4"},
    // paths of another machine falling back on a trailing part
    {"lookup off", "/home/someone/in.png", false, false, RWMesh_ModelFolder::Status_Absolute, nullptr},
    {"POSIX absolute", "/home/someone/in.png", false, true, RWMesh_ModelFolder::Status_OK, "in.png"},
    {"Windows absolute", "D:\\models\\sub\\deep.png", false, true, RWMesh_ModelFolder::Status_OK, "sub/deep.png"},
    {"URL", "https://host/sub/deep.png", false, true, RWMesh_ModelFolder::Status_OK, "sub/deep.png"},
    {"leaving, same name inside", "../../sub/deep.png", false, true, RWMesh_ModelFolder::Status_OK, "sub/deep.png"},
    {"walk stops at a dot", "/x/sub/./deep.png", false, true, RWMesh_ModelFolder::Status_Absolute, nullptr},
    {"nothing of that name", "/x/none.png", false, true, RWMesh_ModelFolder::Status_Absolute, nullptr},
    {"trailing part is a folder", "/x/sub", false, true, RWMesh_ModelFolder::Status_NotRegular, "sub"},
    {"relative paths resolve as usual", "sub/deep.png", false, true, RWMesh_ModelFolder::Status_OK, "sub/deep.png"},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    RWMesh_ModelFolder aFolder(aTree.Path("model").c_str());
    aFolder.SetPercentEncoded(aCase.IsEncoded);
    aFolder.SetTrailingNameLookup(aCase.ToFindTrailing);
    TCollection_AsciiString aResolved("stale");
    EXPECT_EQ(aFolder.Resolve(aCase.Path, aResolved), aCase.Status);
    EXPECT_EQ(std::string(aResolved.ToCString()),
              aCase.Resolved != nullptr ? aTree.Path("model") + "/" + aCase.Resolved : std::string());
  }

  // A model folder reached through a link is still the folder files are checked against.
  const RWMesh_ModelFolder aLinked(aTree.Path("modellink").c_str());
  TCollection_AsciiString aResolved;
  EXPECT_EQ(aLinked.Resolve("sub/deep.png", aResolved), RWMesh_ModelFolder::Status_OK);
  EXPECT_EQ(aLinked.Resolve("link_out.png", aResolved), RWMesh_ModelFolder::Status_Outside);
}

TEST(RWMesh_ModelFolder, SchemesAndFolders)
{
  const struct
  {
    const char* Path;
    bool HasScheme;
  } THE_SCHEMES[] = {
    {"https://example.com/a.png", true}, {"file:a.png", true}, {"svn+ssh://h/a", true},
    {"C:\\a.png", false},                {"c:a.png", false},   {"a.png", false},
    {"sub/x:y.png", false},              {"1ab:x", false},     {":x", false},
  };
  for (const auto& aRow : THE_SCHEMES)
    EXPECT_EQ(RWMesh_ModelFolder::HasUriScheme(aRow.Path), aRow.HasScheme) << aRow.Path;

  const struct
  {
    const char* File;
    const char* Folder;
  } THE_FOLDERS[] = {
    {"/m/model.obj", "/m"}, {"model.obj", ""}, {"/model.obj", "/"}, {"C:\\m\\model.obj", "C:\\m"}, {"a/b/c.wrl", "a/b"},
  };
  for (const auto& aRow : THE_FOLDERS)
    EXPECT_STREQ(RWMesh_ModelFolder::FolderOf(aRow.File).ToCString(), aRow.Folder) << aRow.File;
}
