#include "Exchange_TestTools.hxx"

#include <BRep_Tool.hxx>
#include <RWMesh_CafReader.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Exchange_TestTools;

namespace
{
  //! A reader of an imaginary format: a strip of triangles in one face,
  //! read until the configured failure or the memory limit.
  class StripReader : public RWMesh_CafReader
  {
  public:
    Standard_Integer NbTriangles = 12;
    Standard_Integer FailAfter = -1;      //!< triangles read before the file breaks
    Standard_Size BytesPerTriangle = 64;  //!< what one triangle costs in memory
    Standard_Boolean ToNameFaces = Standard_False;
    TopoDS_Face LastFace;

    using RWMesh_CafReader::generateNames;

  protected:
    Standard_Boolean performMesh(const TCollection_AsciiString&, const quorvane::handle<Message_ProgressIndicator>&,
                                 const Standard_Boolean theToProbe) override
    {
      myMetadata.Add("generator", "strip writer 1.0");
      myExternalFiles.Add("strip_texture.png");
      if (theToProbe)
        return Standard_True;

      Standard_Integer aNbRead = FailAfter >= 0 ? std::min(FailAfter, NbTriangles) : NbTriangles;
      Standard_Boolean isComplete = FailAfter < 0;
      while (aNbRead > 0 && !fitsMemoryLimit(Standard_Size(aNbRead) * BytesPerTriangle))
      {
        aNbRead /= 2;
        isComplete = Standard_False;
      }
      if (aNbRead == 0)
        return Standard_False;

      quorvane::handle<Poly_Triangulation> aMesh = new Poly_Triangulation(aNbRead + 2, aNbRead, Standard_False);
      for (Standard_Integer i = 1; i <= aNbRead + 2; ++i)
      {
        // File coordinates: x along the strip, the second row one unit up
        // the file's own up axis (its Y for a Y-up file).
        gp_XYZ aNode(Standard_Real((i - 1) / 2), 0.0, 0.0);
        if (i % 2 == 0)
        {
          const bool isYup = myCoordSysConverter.HasInputCoordinateSystem()
                          && myCoordSysConverter.InputCoordinateSystem().Direction().IsParallel(gp_Dir(0, 1, 0), 1.0e-9);
          aNode.SetCoord(isYup ? 2 : 3, 1.0);
        }
        myCoordSysConverter.TransformPosition(aNode);
        aMesh->SetNode(i, gp_Pnt(aNode));
      }
      for (Standard_Integer i = 1; i <= aNbRead; ++i)
        aMesh->SetTriangle(i, i % 2 == 1 ? Poly_Triangle(i, i + 1, i + 2) : Poly_Triangle(i + 1, i, i + 2));
      TopoDS_Face aFace;
      BRep_Builder().MakeFace(aFace, aMesh);
      LastFace = aFace;
      if (ToNameFaces)
      {
        RWMesh_NodeAttributes anAttribs;
        anAttribs.Name = "strip";
        anAttribs.Style.SetColorSurf(Quantity_Color(Quantity_NOC_RED));
        myAttribMap.Bind(aFace, anAttribs);
        TopoDS_Compound aCompound;
        BRep_Builder().MakeCompound(aCompound);
        BRep_Builder().Add(aCompound, aFace);
        RWMesh_NodeAttributes aRootAttribs;
        aRootAttribs.Name = "strips";
        myAttribMap.Bind(aCompound, aRootAttribs);
        myRootShapes.Append(aCompound);
      }
      else
      {
        myRootShapes.Append(aFace);
      }
      return isComplete;
    }
  };

  TDF_LabelSequence freeShapes(const quorvane::handle<TDocStd_Document>& theDocument)
  {
    TDF_LabelSequence aRoots;
    XCAFDoc_DocumentTool::ShapeTool(theDocument->Main())->GetFreeShapes(aRoots);
    return aRoots;
  }
}

TEST(RWMesh_CafReader, KeepsPartialReadingsFromAHundredTriangles)
{
  struct Row
  {
    const char* Name;
    int NbTriangles, FailAfter, MemoryLimitMiB;
    bool ToFillIncomplete;
    bool Result, Partial;
    int NbRoots;
  };
  const Row aRows[] = {
    { "complete", 12, -1, -1, true, true, false, 1 },
    { "fails after 99 triangles", 500, 99, -1, true, false, true, 0 },
    { "fails after 100 triangles", 500, 100, -1, true, true, true, 1 },
    { "incomplete files not kept", 500, 200, -1, false, false, false, 0 },
    { "memory limit stops the reading early", 20000, -1, 0, true, false, true, 0 },
    { "memory limit reached with enough read", 40000, -1, 1, true, true, true, 1 },
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    const quorvane::handle<TDocStd_Document> aDocument = NewDocument();
    quorvane::handle<StripReader> aReader = new StripReader();
    aReader->NbTriangles = aRow.NbTriangles;
    aReader->FailAfter = aRow.FailAfter;
    aReader->SetMemoryLimitMiB(aRow.MemoryLimitMiB);
    aReader->SetFillIncompleteDocument(aRow.ToFillIncomplete);
    aReader->SetDocument(aDocument);
    EXPECT_EQ(aReader->Perform("strip.tst") == Standard_True, aRow.Result);
    EXPECT_EQ((aReader->ExtraStatus() & RWMesh_CafReaderStatusEx_Partial) != 0, aRow.Partial);
    EXPECT_EQ(freeShapes(aDocument).Length(), aRow.NbRoots);
  }
}

TEST(RWMesh_CafReader, NamesNewRootsAfterTheFileOnly)
{
  const quorvane::handle<TDocStd_Document> aDocument = NewDocument();
  quorvane::handle<StripReader> aFirst = new StripReader();
  aFirst->SetDocument(aDocument);
  ASSERT_TRUE(aFirst->Perform("/data/parts/first.tst"));
  EXPECT_TRUE(XCAFDoc_ShapeTool::AutoNaming());
  quorvane::handle<StripReader> aSecond = new StripReader();
  aSecond->SetDocument(aDocument);
  aSecond->SetRootPrefix("imported ");
  ASSERT_TRUE(aSecond->Perform("C:\\data\\second.tst"));

  const TDF_LabelSequence aRoots = freeShapes(aDocument);
  ASSERT_EQ(aRoots.Length(), 2);
  EXPECT_EQ(NameOf(aRoots.Value(1)), "first.tst");
  EXPECT_EQ(NameOf(aRoots.Value(2)), "imported second.tst");

  // Naming again from the first root changes nothing: roots keep names.
  aSecond->generateNames("other.tst", 1, Standard_False);
  EXPECT_EQ(NameOf(aRoots.Value(1)), "first.tst");
  // The header's metadata went to the new root.
  quorvane::handle<TDataStd_NamedData> aData;
  ASSERT_TRUE(aRoots.Value(2).FindAttribute(TDataStd_NamedData::GetID(), aData));
  EXPECT_EQ(TCollection_AsciiString(aData->GetString("generator")), "strip writer 1.0");
}

TEST(RWMesh_CafReader, FillsNamedNodesWithTheirStyles)
{
  const quorvane::handle<TDocStd_Document> aDocument = NewDocument();
  quorvane::handle<StripReader> aReader = new StripReader();
  aReader->ToNameFaces = Standard_True;
  aReader->SetDocument(aDocument);
  ASSERT_TRUE(aReader->Perform("named.tst"));

  const TDF_LabelSequence aRoots = freeShapes(aDocument);
  ASSERT_EQ(aRoots.Length(), 1);
  // A compound of named faces is an assembly; its node keeps its own name.
  EXPECT_TRUE(XCAFDoc_ShapeTool::IsAssembly(aRoots.Value(1)));
  EXPECT_EQ(NameOf(aRoots.Value(1)), "strips");
  TDF_LabelSequence aComponents;
  XCAFDoc_ShapeTool::GetComponents(aRoots.Value(1), aComponents);
  ASSERT_EQ(aComponents.Length(), 1);
  EXPECT_EQ(NameOf(aComponents.Value(1)), "strip");
  TDF_Label aPart;
  ASSERT_TRUE(XCAFDoc_ShapeTool::GetReferredShape(aComponents.Value(1), aPart));
  EXPECT_EQ(NameOf(aPart), "strip");
  const quorvane::handle<XCAFDoc_ColorTool> aColors = XCAFDoc_DocumentTool::ColorTool(aDocument->Main());
  Quantity_Color aColor;
  ASSERT_TRUE(aColors->GetColor(aComponents.Value(1), XCAFDoc_ColorSurf, aColor));
  EXPECT_TRUE(aColor.IsEqual(Quantity_Color(Quantity_NOC_RED)));
  EXPECT_TRUE(XCAFDoc_ShapeTool::GetShape(aPart).IsSame(aReader->LastFace));

  // The document got the reader's unit as its own.
  Standard_Real aUnit = 0.0;
  EXPECT_FALSE(XCAFDoc_DocumentTool::GetLengthUnit(aDocument, aUnit));
  aReader->SetSystemLengthUnit(0.001);
  ASSERT_TRUE(aReader->Perform("named2.tst"));
  ASSERT_TRUE(XCAFDoc_DocumentTool::GetLengthUnit(aDocument, aUnit));
  EXPECT_DOUBLE_EQ(aUnit, 0.001);
}

TEST(RWMesh_CafReader, NamesSubLabelsWhenAsked)
{
  const quorvane::handle<TDocStd_Document> aDocument = NewDocument();
  const quorvane::handle<XCAFDoc_ShapeTool> aTool = XCAFDoc_DocumentTool::ShapeTool(aDocument->Main());
  const Standard_Boolean wasAutoNaming = XCAFDoc_ShapeTool::AutoNaming();
  XCAFDoc_ShapeTool::SetAutoNaming(Standard_False);
  const TopoDS_Solid aBox = MakeBox();
  TopoDS_Compound anAssembly;
  BRep_Builder().MakeCompound(anAssembly);
  BRep_Builder().Add(anAssembly, aBox.Moved(Translation(2, 0, 0)));
  BRep_Builder().Add(anAssembly, aBox.Moved(Translation(4, 0, 0)));
  const TDF_Label aRoot = aTool->AddShape(anAssembly, Standard_True);
  TopExp_Explorer aFace(aBox, TopAbs_FACE);
  const TDF_Label aPart = aTool->FindShape(aBox);
  ASSERT_FALSE(aPart.IsNull());
  aTool->AddSubShape(aPart, aFace.Current());
  XCAFDoc_ShapeTool::SetAutoNaming(wasAutoNaming);

  quorvane::handle<StripReader> aReader = new StripReader();
  aReader->SetDocument(aDocument);
  aReader->generateNames("/in/assembly.brep", 1, Standard_True);
  EXPECT_EQ(NameOf(aRoot), "assembly.brep");
  TDF_LabelSequence aComponents;
  XCAFDoc_ShapeTool::GetComponents(aRoot, aComponents);
  ASSERT_EQ(aComponents.Length(), 2);
  EXPECT_EQ(NameOf(aComponents.Value(1)), "Solid 1");
  // The second placement takes the name the part got through the first.
  EXPECT_EQ(NameOf(aComponents.Value(2)), "Solid 1");
  EXPECT_EQ(NameOf(aPart), "Solid 1");
  TDF_LabelSequence aSubShapes;
  XCAFDoc_ShapeTool::GetSubShapes(aPart, aSubShapes);
  ASSERT_EQ(aSubShapes.Length(), 1);
  EXPECT_EQ(NameOf(aSubShapes.Value(1)), "Face 1");
}

TEST(RWMesh_CafReader, ProbesHeaderWithoutTouchingTheDocument)
{
  const quorvane::handle<TDocStd_Document> aDocument = NewDocument();
  quorvane::handle<StripReader> aReader = new StripReader();
  aReader->SetDocument(aDocument);
  EXPECT_TRUE(aReader->ProbeHeader("strip.tst"));
  EXPECT_EQ(aReader->Metadata().Extent(), 1);
  EXPECT_TRUE(aReader->ExternalFiles().Contains("strip_texture.png"));
  EXPECT_EQ(freeShapes(aDocument).Length(), 0);
  EXPECT_TRUE(aReader->SingleShape().IsNull());

  // Filling off: the reading succeeds and the document stays empty.
  aReader->SetFillDocument(Standard_False);
  EXPECT_TRUE(aReader->Perform("strip.tst"));
  EXPECT_EQ(freeShapes(aDocument).Length(), 0);
  EXPECT_EQ(aReader->SingleShape().ShapeType(), TopAbs_FACE);
}

TEST(RWMesh_CafReader, ConvertsFileUnitsAndAxes)
{
  quorvane::handle<StripReader> aReader = new StripReader();
  aReader->NbTriangles = 1;
  aReader->SetFillDocument(Standard_False);
  aReader->SetSystemLengthUnit(1.0);
  aReader->SetSystemCoordinateSystem(RWMesh_CoordinateSystem_Zup);
  aReader->SetFileLengthUnit(0.001);
  aReader->SetFileCoordinateSystem(RWMesh_CoordinateSystem_Yup);
  ASSERT_TRUE(aReader->Perform("strip.tst"));
  TopLoc_Location aLoc;
  const quorvane::handle<Poly_Triangulation>& aMesh = BRep_Tool::Triangulation(aReader->LastFace, aLoc);
  ASSERT_FALSE(aMesh.IsNull());
  // The node one millimetre up the file's Y is one millimetre up Z, in metres.
  EXPECT_NEAR(aMesh->Node(2).Z(), 0.001, 1.0e-12);
  EXPECT_NEAR(aMesh->Node(2).Y(), 0.0, 1.0e-12);
  EXPECT_NEAR(aMesh->Node(3).X(), 0.001, 1.0e-12);
}

TEST(RWMesh_CoordinateSystemConverter, ConversionTable)
{
  struct Row
  {
    const char* Name;
    RWMesh_CoordinateSystem From, To;
    double FromUnit, ToUnit;
    gp_XYZ Position, Expected;
  };
  const Row aRows[] = {
    { "Zup m to Zup mm", RWMesh_CoordinateSystem_Zup, RWMesh_CoordinateSystem_Zup, 1.0, 0.001,
      gp_XYZ(1, 2, 3), gp_XYZ(1000, 2000, 3000) },
    { "Yup to Zup, same unit", RWMesh_CoordinateSystem_Yup, RWMesh_CoordinateSystem_Zup, 1.0, 1.0,
      gp_XYZ(1, 2, 3), gp_XYZ(1, -3, 2) },
    { "Zup to Yup", RWMesh_CoordinateSystem_Zup, RWMesh_CoordinateSystem_Yup, 1.0, 1.0,
      gp_XYZ(1, 2, 3), gp_XYZ(1, 3, -2) },
    { "Yup mm to Zup m", RWMesh_CoordinateSystem_Yup, RWMesh_CoordinateSystem_Zup, 0.001, 1.0,
      gp_XYZ(1000, 0, -500), gp_XYZ(1, 0.5, 0) },
    { "undefined input: units only", RWMesh_CoordinateSystem_Undefined, RWMesh_CoordinateSystem_Zup, 0.0254, 0.001,
      gp_XYZ(1, 1, 1), gp_XYZ(25.4, 25.4, 25.4) },
    { "nothing to do", RWMesh_CoordinateSystem_Yup, RWMesh_CoordinateSystem_Yup, 1.0, 1.0,
      gp_XYZ(1, 2, 3), gp_XYZ(1, 2, 3) },
  };
  for (const Row& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    RWMesh_CoordinateSystemConverter aConverter;
    aConverter.SetInputLengthUnit(aRow.FromUnit);
    aConverter.SetOutputLengthUnit(aRow.ToUnit);
    aConverter.SetInputCoordinateSystem(aRow.From);
    aConverter.SetOutputCoordinateSystem(aRow.To);
    gp_XYZ aPosition = aRow.Position;
    aConverter.TransformPosition(aPosition);
    EXPECT_NEAR(aPosition.X(), aRow.Expected.X(), 1.0e-9);
    EXPECT_NEAR(aPosition.Y(), aRow.Expected.Y(), 1.0e-9);
    EXPECT_NEAR(aPosition.Z(), aRow.Expected.Z(), 1.0e-9);
    EXPECT_EQ(aConverter.IsEmpty() == Standard_True, aRow.Position.IsEqual(aRow.Expected, 1.0e-12));

    // Normals turn with the axes and keep their length.
    Graphic3d_Vec3 aNormal(0.0f, 1.0f, 0.0f);
    aConverter.TransformNormal(aNormal);
    EXPECT_NEAR(aNormal.Modulus(), 1.0f, 1.0e-6f);

    // A placement converts like the positions it moves: moving theOrigin
    // by the converted placement gives the converted moved origin.
    gp_Trsf aPlacement;
    aPlacement.SetTranslation(gp_Vec(aRow.Position));
    aConverter.TransformTransformation(aPlacement);
    gp_XYZ anOrigin(0, 0, 0);
    aPlacement.Transforms(anOrigin);
    EXPECT_TRUE(anOrigin.IsEqual(aRow.Expected, 1.0e-9));
  }

  RWMesh_CoordinateSystemConverter anEmpty;
  EXPECT_TRUE(anEmpty.IsEmpty());
  EXPECT_FALSE(anEmpty.HasInputCoordinateSystem());
  Graphic3d_Vec3 aNormal(0.0f, 1.0f, 0.0f);
  RWMesh_CoordinateSystemConverter aYupToZup;
  aYupToZup.SetInputCoordinateSystem(RWMesh_CoordinateSystem_Yup);
  aYupToZup.SetOutputCoordinateSystem(RWMesh_CoordinateSystem_Zup);
  aYupToZup.TransformNormal(aNormal);
  EXPECT_NEAR(aNormal.z(), 1.0f, 1.0e-6f);
}
