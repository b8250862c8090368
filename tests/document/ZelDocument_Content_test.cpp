#include "ZelDocTestTools.h"

#include <ZelDocumentExplorer.h>

#include <TDataStd_Name.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_VisMaterialTool.hxx>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ZelDocTest;

namespace
{
  //! What the view shows of a document: per leaf, its product name, world
  //! offset, surface colour and material name, in walk order.
  struct Leaf
  {
    std::string Name;
    gp_XYZ Offset;
    Quantity_Color Surface;
    bool HasSurface;
    std::string Material;

    bool operator==(const Leaf& theOther) const
    {
      return Name == theOther.Name && Offset.IsEqual(theOther.Offset, 1e-9) && HasSurface == theOther.HasSurface
          && (!HasSurface || Surface == theOther.Surface) && Material == theOther.Material;
    }
  };

  std::ostream& operator<<(std::ostream& theStream, const Leaf& theLeaf)
  {
    return theStream << theLeaf.Name << " at (" << theLeaf.Offset.X() << ", " << theLeaf.Offset.Y() << ", "
                     << theLeaf.Offset.Z() << ")" << (theLeaf.HasSurface ? " coloured" : "") << " " << theLeaf.Material;
  }

  std::vector<Leaf> leaves(const quorvane::handle<ZelDocument>& theDoc)
  {
    TDF_LabelSequence aRoots;
    XCAFDoc_DocumentTool::ShapeTool(theDoc->Document()->Main())->GetFreeShapes(aRoots);
    std::vector<Leaf> aLeaves;
    for (ZelDocumentExplorer anExp(theDoc->Document(), aRoots, 0, CafShapeStyle()); anExp.More(); anExp.Next())
    {
      const ZelDocumentNode& aNode = anExp.Current();
      if (aNode.IsAssembly)
        continue;
      const quorvane::handle<XCAFDoc_VisMaterial> aMaterial = aNode.Style.Material();
      TDF_Label aMaterialLabel;
      XCAFDoc_VisMaterialTool::GetShapeMaterial(aNode.RefLabel, aMaterialLabel);
      aLeaves.push_back({ZelDocument::ReadNameAttribute(aNode.RefLabel).ToCString(),
                         aNode.Location.Transformation().TranslationPart(), aNode.Style.GetColorSurf(),
                         bool(aNode.Style.IsSetColorSurf()),
                         aMaterial.IsNull() ? "" : ZelDocument::ReadNameAttribute(aMaterialLabel).ToCString()});
    }
    return aLeaves;
  }

  int nbFreeShapes(const quorvane::handle<ZelDocument>& theDoc)
  {
    TDF_LabelSequence aRoots;
    XCAFDoc_DocumentTool::ShapeTool(theDoc->Document()->Main())->GetFreeShapes(aRoots);
    return aRoots.Length();
  }

  //! The assembly with names, a colour, a shared material, a located free
  //! part, file facts and a light set.
  TwoLevelAssembly decorated(const quorvane::handle<TDocStd_Application>& theApp)
  {
    TwoLevelAssembly a(theApp);
    TDataStd_Name::Set(a.PartA, "mesh part");
    TDataStd_Name::Set(a.PartB, "plain part");
    XCAFDoc_DocumentTool::ColorTool(a.Doc->Document()->Main())
      ->SetColor(a.PartB, Quantity_Color(Quantity_NOC_RED), XCAFDoc_ColorSurf);
    const quorvane::handle<XCAFDoc_VisMaterialTool> aMaterials =
      XCAFDoc_DocumentTool::VisMaterialTool(a.Doc->Document()->Main());
    const TDF_Label aSteel = aMaterials->AddMaterial("steel");
    aMaterials->SetShapeMaterial(a.PartA, aSteel);
    const TDF_Label aLoose = AddShape(a.Doc, MeshFace(5.0f).Located(Translation(0.0, 0.0, -7.0)));
    TDF_Label aLooseRef = aLoose;
    XCAFDoc_ShapeTool::GetReferredShape(aLoose, aLooseRef);
    TDataStd_Name::Set(aLooseRef, "loose");
    aMaterials->SetShapeMaterial(aLooseRef, aSteel);
    // A located free assembly: a reference to the assembly of its parts.
    a.Tool()->AddShape(Compound({MeshFace(2.0f), PlainFace()}).Located(Translation(0.0, 5.0, 0.0)), true);
    a.Tool()->UpdateAssemblies();
    a.Doc->FileProps()->SetValue(FileProperty::THE_AUTHOR_ID, "author of the assembly");
    a.Doc->Lights().Append(new ZelLightsConfig());
    a.Doc->SetMeshData();
    return a;
  }
}

TEST(ZelDocumentContentTest, TakeContentMovesEverythingAndEmptiesTheOther)
{
  const quorvane::handle<TDocStd_Application> anApp = ZelDocument::CreateXCAFApp();
  TwoLevelAssembly aRead = decorated(anApp);
  const std::vector<Leaf> aReadLeaves = leaves(aRead.Doc);
  const quorvane::handle<TDocStd_Document> aReadXcaf = aRead.Doc->Document();
  const quorvane::handle<ZelLightsConfig> aLight = aRead.Doc->Lights().First();
  ASSERT_TRUE(aRead.Doc->HasMeshData());

  // The target held a model of its own before.
  const quorvane::handle<ZelDocument> aTarget = new ZelDocument(anApp);
  AddShape(aTarget, PlainFace());
  aTarget->FileProps()->SetValue(FileProperty::THE_COMMENTS_ID, "old comment");
  aTarget->Lights().Append(new ZelLightsConfig());
  aTarget->SetMeshData();
  const quorvane::handle<FileProperties> aTargetProps = aTarget->FileProps();

  aTarget->TakeContent(*aRead.Doc);

  EXPECT_EQ(aTarget->Document(), aReadXcaf);
  EXPECT_EQ(leaves(aTarget), aReadLeaves);
  EXPECT_EQ(aTarget->FileProps(), aTargetProps); // holders keep their object
  EXPECT_FALSE(aTarget->FileProps()->Contains(FileProperty::THE_COMMENTS_ID));
  ASSERT_TRUE(aTarget->FileProps()->Contains(FileProperty::THE_AUTHOR_ID));
  EXPECT_EQ(TCollection_AsciiString(aTarget->FileProps()->FindFromKey(FileProperty::THE_AUTHOR_ID)->String()),
            "author of the assembly");
  ASSERT_EQ(aTarget->Lights().Length(), 1);
  EXPECT_EQ(aTarget->Lights().First(), aLight);
  EXPECT_TRUE(aTarget->HasMeshData());
  EXPECT_EQ(aTarget->PmiExchange().IsNull(), false);

  // The other is left with a new, empty, working document.
  ASSERT_FALSE(aRead.Doc->Document().IsNull());
  EXPECT_NE(aRead.Doc->Document(), aReadXcaf);
  EXPECT_FALSE(aRead.Doc->HasShapes());
  EXPECT_TRUE(aRead.Doc->FileProps()->IsEmpty());
  EXPECT_TRUE(aRead.Doc->Lights().IsEmpty());
  EXPECT_FALSE(aRead.Doc->HasMeshData());
  AddShape(aRead.Doc, PlainFace());
  EXPECT_TRUE(aRead.Doc->HasShapes());

  // Taking from itself changes nothing.
  aTarget->TakeContent(*aTarget);
  EXPECT_EQ(leaves(aTarget), aReadLeaves);
}

TEST(ZelDocumentContentTest, AppendContentAddsCopiesAfterTheOwnShapes)
{
  const quorvane::handle<TDocStd_Application> anApp = ZelDocument::CreateXCAFApp();
  struct Case
  {
    const char* Name;
    bool IsTargetEmpty;
  };
  for (const Case& aCase : {Case{"onto a model", false}, Case{"onto an empty document", true}})
  {
    SCOPED_TRACE(aCase.Name);
    TwoLevelAssembly aRead = decorated(anApp);
    const std::vector<Leaf> aReadLeaves = leaves(aRead.Doc);
    const int aNbReadRoots = nbFreeShapes(aRead.Doc);

    const quorvane::handle<ZelDocument> aTarget = new ZelDocument(anApp);
    if (!aCase.IsTargetEmpty)
    {
      const TDF_Label anOwn = AddShape(aTarget, PlainFace().Located(Translation(3.0, 0.0, 0.0)));
      TDF_Label anOwnRef = anOwn;
      XCAFDoc_ShapeTool::GetReferredShape(anOwn, anOwnRef);
      TDataStd_Name::Set(anOwnRef, "own");
      aTarget->FileProps()->SetValue(FileProperty::THE_AUTHOR_ID, "first author");
      aTarget->Lights().Append(new ZelLightsConfig());
    }
    aTarget->SetMeshData();
    const std::vector<Leaf> anOwnLeaves = leaves(aTarget);
    const int aNbOwnLights = aTarget->Lights().Length();

    aTarget->AppendContent(*aRead.Doc);

    std::vector<Leaf> anExpected = anOwnLeaves;
    anExpected.insert(anExpected.end(), aReadLeaves.begin(), aReadLeaves.end());
    EXPECT_EQ(leaves(aTarget), anExpected);
    EXPECT_EQ(nbFreeShapes(aTarget), (aCase.IsTargetEmpty ? 0 : 1) + aNbReadRoots);
    // The material shared by two parts is copied once.
    TDF_LabelSequence aMaterials;
    XCAFDoc_DocumentTool::VisMaterialTool(aTarget->Document()->Main())->GetMaterials(aMaterials);
    EXPECT_EQ(aMaterials.Length(), 1);
    const TCollection_AsciiString anAuthor = aTarget->FileProps()->FindFromKey(FileProperty::THE_AUTHOR_ID)->String();
    EXPECT_EQ(anAuthor, aCase.IsTargetEmpty ? "author of the assembly" : "first author\nauthor of the assembly");
    EXPECT_EQ(aTarget->Lights().Length(), aNbOwnLights + 1);
    EXPECT_TRUE(aTarget->HasMeshData());
    // The mesh counts are those of the whole, not joined texts.
    const TCollection_AsciiString aNbNodes = aTarget->FileProps()->FindFromKey(FileProperty::THE_MESH_NB_NODES_ID)->String();
    EXPECT_TRUE(aNbNodes.IsIntegerValue()) << aNbNodes.ToCString();

    // The other is unchanged and still its own.
    EXPECT_EQ(leaves(aRead.Doc), aReadLeaves);
    EXPECT_EQ(nbFreeShapes(aRead.Doc), aNbReadRoots);
  }
}
