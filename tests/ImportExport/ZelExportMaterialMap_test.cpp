#include "ImportExportTestTools.h"
#include "ZelDocTestTools.h"

#include <ZelExportMaterialMap.h>

#include <NCollection_Buffer.hxx>
#include <XCAFDoc_VisMaterial.hxx>
#include <XCAFDoc_VisMaterialTool.hxx>

#include <cstring>
#include <vector>

namespace
{
  //! Records the materials the map defines.
  class RecordingMap : public ZelExportMaterialMap
  {
  public:
    using ZelExportMaterialMap::ZelExportMaterialMap;
    std::vector<std::string> myDefined;
    const TCollection_AsciiString& TexFolder() const { return myTexFolder; }

  protected:
    void DefineMaterial(const CafShapeStyle&, const TCollection_AsciiString& theName) override
    {
      myDefined.push_back(theName.ToCString());
    }
  };

  const std::string THE_PNG_HEAD("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);

  CafShapeStyle colorStyle(const Quantity_NameOfColor theColor)
  {
    CafShapeStyle aStyle;
    aStyle.SetColorSurf(Quantity_Color(theColor));
    return aStyle;
  }

  //! A style with a material defined in theDoc, named theName (no name when empty).
  CafShapeStyle materialStyle(const quorvane::handle<ZelDocument>& theDoc, const char* theName,
                              const Quantity_NameOfColor theColor = Quantity_NOC_RED)
  {
    quorvane::handle<XCAFDoc_VisMaterial> aMat = new XCAFDoc_VisMaterial();
    aMat->SetCommonMaterial(XCAFDoc_VisMaterialCommon());
    const TDF_Label aLabel =
        XCAFDoc_DocumentTool::VisMaterialTool(theDoc->Document()->Main())->AddMaterial(aMat, theName);
    CafShapeStyle aStyle = colorStyle(theColor);
    aStyle.SetMaterial(XCAFDoc_VisMaterialTool::GetMaterial(aLabel));
    return aStyle;
  }

  quorvane::handle<Image_Texture> bufferTexture(const std::string& theData, const char* theId)
  {
    quorvane::handle<NCollection_Buffer> aBuffer =
        new NCollection_Buffer(NCollection_BaseAllocator::CommonBaseAllocator(), theData.size());
    std::memcpy(aBuffer->ChangeData(), theData.data(), theData.size());
    return new Image_Texture(aBuffer, theId);
  }
}

TEST(ZelExportMaterialMap, NamesOfStylesWithoutMaterial)
{
  RecordingMap aMap("/out/model.obj");
  const CafShapeStyle aRed = colorStyle(Quantity_NOC_RED);
  CafShapeStyle aRedBlueEdges = aRed;
  aRedBlueEdges.SetColorCurv(Quantity_Color(Quantity_NOC_BLUE));
  CafShapeStyle aRedMesh = aRed;
  aRedMesh.MeshId = 7;
  CafShapeStyle aRedHeavy = aRed;
  aRedHeavy.Mass = 5.0f;
  aRedHeavy.HasCollision = false;

  EXPECT_STREQ("mat_1", aMap.AddMaterial(aRed).ToCString());
  EXPECT_STREQ("mat_1", aMap.AddMaterial(colorStyle(Quantity_NOC_RED)).ToCString());
  EXPECT_STREQ("mat_2", aMap.AddMaterial(aRedBlueEdges).ToCString());
  EXPECT_STREQ("mat_3", aMap.AddMaterial(aRedMesh).ToCString());
  // mass and collision take no part in the key
  EXPECT_STREQ("mat_1", aMap.AddMaterial(aRedHeavy).ToCString());
  EXPECT_EQ((std::vector<std::string>{ "mat_1", "mat_2", "mat_3" }), aMap.myDefined);
}

TEST(ZelExportMaterialMap, NamesOfMaterialsMadeUnique)
{
  const quorvane::handle<ZelDocument> aDoc = ZelDocTest::NewDoc();
  RecordingMap aMap("/out/model.obj");
  EXPECT_STREQ("Steel", aMap.AddMaterial(materialStyle(aDoc, "Steel", Quantity_NOC_RED)).ToCString());
  EXPECT_STREQ("Steel0", aMap.AddMaterial(materialStyle(aDoc, "Steel", Quantity_NOC_GREEN)).ToCString());
  EXPECT_STREQ("Steel1", aMap.AddMaterial(materialStyle(aDoc, "Steel", Quantity_NOC_BLUE)).ToCString());
  EXPECT_STREQ("mat", aMap.AddMaterial(materialStyle(aDoc, "", Quantity_NOC_RED)).ToCString());
  EXPECT_STREQ("mat0", aMap.AddMaterial(materialStyle(aDoc, "", Quantity_NOC_GREEN)).ToCString());
  EXPECT_EQ(5u, aMap.myDefined.size());
}

TEST(ZelExportMaterialMap, GeneratedNamesSkipTakenOnes)
{
  const quorvane::handle<ZelDocument> aDoc = ZelDocTest::NewDoc();
  RecordingMap aMap("/out/model.obj");
  EXPECT_STREQ("mat_1", aMap.AddMaterial(materialStyle(aDoc, "mat_1")).ToCString());
  EXPECT_STREQ("mat_2", aMap.AddMaterial(colorStyle(Quantity_NOC_RED)).ToCString());
  // mat_2 is taken: the counter moves past it
  EXPECT_STREQ("mat_4", aMap.AddMaterial(colorStyle(Quantity_NOC_GREEN)).ToCString());
}

TEST(ZelExportMaterialMap, TextureFolderBesideTheOutput)
{
  IETest::TempDir aDir;
  IETest::WriteFile(aDir.Path() / "in/wood.png", THE_PNG_HEAD + "wood");
  RecordingMap aMap(aDir("model.obj"));
  TCollection_AsciiString aResult;
  ASSERT_TRUE(aMap.CopyTexture(aResult, new Image_Texture(aDir("in/wood.png")), "mat_1"));
  EXPECT_STREQ("model_textures/wood.png", aResult.ToCString());
  EXPECT_EQ(THE_PNG_HEAD + "wood", IETest::ReadFile(aDir.Path() / "model_textures/wood.png"));
  EXPECT_STREQ("model_textures/", aMap.TextureFolderShort().ToCString());

  // an embedded picture of unknown kind is written as <key>.bin
  ASSERT_TRUE(aMap.CopyTexture(aResult, bufferTexture("no picture here", "buf1"), "mat_2"));
  EXPECT_STREQ("model_textures/mat_2.bin", aResult.ToCString());
  EXPECT_EQ("no picture here", IETest::ReadFile(aDir.Path() / "model_textures/mat_2.bin"));
  ASSERT_TRUE(aMap.CopyTexture(aResult, bufferTexture(THE_PNG_HEAD, "buf2"), "mat_3"));
  EXPECT_STREQ("model_textures/mat_3.png", aResult.ToCString());
}

TEST(ZelExportMaterialMap, TextureWhoseSourceIsTheDestination)
{
  IETest::TempDir aDir;
  IETest::WriteFile(aDir.Path() / "model_textures/wood.png", THE_PNG_HEAD);
  RecordingMap aMap(aDir("model.obj"));
  TCollection_AsciiString aResult;
  EXPECT_TRUE(aMap.CopyTexture(aResult, new Image_Texture(aDir("model_textures/wood.png")), "mat_1"));
  EXPECT_STREQ("model_textures/wood.png", aResult.ToCString());
  EXPECT_EQ(THE_PNG_HEAD, IETest::ReadFile(aDir.Path() / "model_textures/wood.png"));
}

TEST(ZelExportMaterialMap, TexturesGoBesideTheFileWhenTheFolderCannotBeMade)
{
  IETest::TempDir aDir;
  IETest::WriteFile(aDir.Path() / "in/wood.png", THE_PNG_HEAD);
  // a file stands where the texture folder would be
  IETest::WriteFile(aDir.Path() / "out/model_textures", "");
  RecordingMap aMap(aDir("out/model.obj"));
  EXPECT_TRUE(aMap.CreateTextureFolder());
  EXPECT_STREQ("", aMap.TextureFolderShort().ToCString());
  TCollection_AsciiString aResult;
  ASSERT_TRUE(aMap.CopyTexture(aResult, new Image_Texture(aDir("in/wood.png")), "mat_1"));
  EXPECT_STREQ("wood.png", aResult.ToCString());
  EXPECT_TRUE(std::filesystem::is_regular_file(aDir.Path() / "out/wood.png"));

  // a missing output folder: no folder, and copies fail
  RecordingMap aLost(aDir("missing/model.obj"));
  EXPECT_FALSE(aLost.CreateTextureFolder());
  EXPECT_FALSE(aLost.CopyTexture(aResult, new Image_Texture(aDir("in/wood.png")), "mat_1"));
}

// Names come from the imported file: nothing may reach outside the texture folder.
TEST(ZelExportMaterialMap, DestinationNamesStayInTheTextureFolder)
{
  const struct
  {
    const char* Key;
  } aCases[] = { { "../../evil" }, { ".." }, { "a/b\\c:d" }, { "/etc/passwd" }, { "" } };
  IETest::TempDir aDir;
  std::filesystem::create_directories(aDir.Path() / "out");
  RecordingMap aMap(aDir("out/model.obj"));
  int anIndex = 0;
  for (const auto& aCase : aCases)
  {
    TCollection_AsciiString aResult;
    const std::string anId = "buf" + std::to_string(++anIndex);
    ASSERT_TRUE(aMap.CopyTexture(aResult, bufferTexture("data", anId.c_str()), aCase.Key)) << aCase.Key;
    const std::string aName = aResult.ToCString();
    ASSERT_EQ(0u, aName.find("model_textures/")) << aName;
    const std::string aFile = aName.substr(std::strlen("model_textures/"));
    EXPECT_EQ(std::string::npos, aFile.find('/')) << aCase.Key;
    EXPECT_EQ(std::string::npos, aFile.find("..")) << aCase.Key;
    EXPECT_TRUE(std::filesystem::is_regular_file(aDir.Path() / "out/model_textures" / aFile)) << aCase.Key;
  }
  // nothing was written outside
  int aNbOutside = 0;
  for (const auto& anEntry : std::filesystem::recursive_directory_iterator(aDir.Path()))
  {
    if (anEntry.is_regular_file() && anEntry.path().parent_path() != aDir.Path() / "out/model_textures")
      ++aNbOutside;
  }
  EXPECT_EQ(0, aNbOutside);

  for (const auto& aCase : aCases)
  {
    const TCollection_AsciiString aSafe = ZelExportMaterialMap::SafeFileName(TCollection_AsciiString(aCase.Key) + ".bin");
    EXPECT_EQ(-1, aSafe.Search("/")) << aCase.Key;
    EXPECT_EQ(-1, aSafe.Search("..")) << aCase.Key;
  }
}

TEST(ZelExportMaterialMap, OnlyRegularImageFilesAreCopied)
{
  IETest::TempDir aDir;
  IETest::WriteFile(aDir.Path() / "in/notes.png", "plain text, not a picture");
  std::filesystem::create_directories(aDir.Path() / "in/folder.png");
  IETest::WriteFile(aDir.Path() / "in/real.png", THE_PNG_HEAD);
  RecordingMap aMap(aDir("model.obj"));

  const struct
  {
    const char* Name;
    TCollection_AsciiString Path;
    bool IsCopied;
  } aCases[] = {
    { "not_a_picture", aDir("in/notes.png"), false },
    { "folder", aDir("in/folder.png"), false },
    { "device", "/dev/zero", false },
    { "missing", aDir("in/missing.png"), false },
    { "picture", aDir("in/real.png"), true },
  };
  for (const auto& aCase : aCases)
  {
    IETest::MessageRecorder aMessages;
    TCollection_AsciiString aResult;
    EXPECT_EQ(aCase.IsCopied, aMap.CopyTexture(aResult, new Image_Texture(aCase.Path), "mat_1")) << aCase.Name;
    // a texture left out is named once
    const std::string aWarning = std::string("Texture file '") + aCase.Path.ToCString() + "' can not be copied";
    EXPECT_EQ(aCase.IsCopied ? 0 : 1, aMessages.Count(aWarning, Message_Warning)) << aCase.Name;
    EXPECT_EQ(aCase.IsCopied ? 0u : 1u, aMessages.Texts().size()) << aCase.Name;
    // the folder is made for a texture that goes into it, not left empty
    EXPECT_EQ(aCase.IsCopied, std::filesystem::is_directory(aDir.Path() / "model_textures")) << aCase.Name;
  }
  EXPECT_FALSE(std::filesystem::exists(aDir.Path() / "model_textures/notes.png"));
  EXPECT_FALSE(std::filesystem::exists(aDir.Path() / "model_textures/zero"));
  EXPECT_TRUE(std::filesystem::is_regular_file(aDir.Path() / "model_textures/real.png"));
}

TEST(ZelExportMaterialMap, TexturesOfOneFileNameDoNotOverwriteEachOther)
{
  IETest::TempDir aDir;
  IETest::WriteFile(aDir.Path() / "a/wood.png", THE_PNG_HEAD + "first");
  IETest::WriteFile(aDir.Path() / "b/wood.png", THE_PNG_HEAD + "second");
  IETest::WriteFile(aDir.Path() / "c/wood.png", THE_PNG_HEAD + "third");
  RecordingMap aMap(aDir("model.obj"));

  TCollection_AsciiString aFirst, aSecond, aThird, anAgain;
  ASSERT_TRUE(aMap.CopyTexture(aFirst, new Image_Texture(aDir("a/wood.png")), "mat_1"));
  ASSERT_TRUE(aMap.CopyTexture(aSecond, new Image_Texture(aDir("b/wood.png")), "mat_2"));
  ASSERT_TRUE(aMap.CopyTexture(aThird, new Image_Texture(aDir("c/wood.png")), "mat_3"));
  ASSERT_TRUE(aMap.CopyTexture(anAgain, new Image_Texture(aDir("a/wood.png")), "mat_4"));
  EXPECT_STREQ("model_textures/wood.png", aFirst.ToCString());
  EXPECT_STREQ("model_textures/wood_1.png", aSecond.ToCString());
  EXPECT_STREQ("model_textures/wood_2.png", aThird.ToCString());
  EXPECT_STREQ("model_textures/wood.png", anAgain.ToCString());
  EXPECT_EQ(THE_PNG_HEAD + "first", IETest::ReadFile(aDir.Path() / "model_textures/wood.png"));
  EXPECT_EQ(THE_PNG_HEAD + "second", IETest::ReadFile(aDir.Path() / "model_textures/wood_1.png"));
  EXPECT_EQ(THE_PNG_HEAD + "third", IETest::ReadFile(aDir.Path() / "model_textures/wood_2.png"));

  // an embedded picture whose key meets a copied file's name
  TCollection_AsciiString anEmbedded;
  ASSERT_TRUE(aMap.CopyTexture(anEmbedded, bufferTexture(THE_PNG_HEAD + "embedded", "buf"), "wood"));
  EXPECT_STREQ("model_textures/wood_3.png", anEmbedded.ToCString());
  EXPECT_EQ(THE_PNG_HEAD + "first", IETest::ReadFile(aDir.Path() / "model_textures/wood.png"));
}

TEST(ZelExportMaterialMap, InitialState)
{
  RecordingMap aMap("/out/model.obj");
  EXPECT_FALSE(aMap.IsFailed());
  EXPECT_TRUE(aMap.TexFolder().IsEmpty());
  EXPECT_TRUE(aMap.FailedTextures().IsEmpty());
  EXPECT_EQ(Graphic3d_NameOfMaterial_Silver, aMap.DefaultMaterial().Name());
  aMap.SetFailed(true);
  EXPECT_TRUE(aMap.IsFailed());
}
