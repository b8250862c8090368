#include "../ExchangeTestTools.h"

#include <exchange/ZelExportShape.h>

#include <DXFCAFControl_Reader.h>
#include <DxfEnt_Line.h>
#include <DxfEnt_Polyline.h>
#include <DxfFile.h>
#include <DxfFile_WorkLibrary.h>
#include <JtData_Model.h>
#include <JtNode_Base.h>

#include <APIHeaderSection_MakeHeader.hxx>
#include <BRepGProp_Face.hxx>
#include <BRepGProp_Sinert.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <BinTools.hxx>
#include <Bnd_Box.hxx>
#include <Interface_Static.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <cstring>

using namespace ExchangeTest;
using namespace ZelDocTest;

namespace
{
  //! A part carrying a mesh container with a quadrangle, UVs and colours.
  quorvane::handle<MeshData_Data> richMesh()
  {
    const quorvane::handle<MeshData_Data> aMesh = DocumentTest::MakeMesh(
      { { 0.0f, 0.0f, 0.0f }, { 1.0f, 0.0f, 0.0f }, { 1.0f, 1.0f, 0.0f }, { 0.0f, 1.0f, 0.0f }, { 2.0f, 0.0f, 0.0f } },
      { DocumentTest::Quad(0, 1, 2, 3), DocumentTest::Tri(1, 4, 2) });
    for (int aNode = 0; aNode < 5; ++aNode)
    {
      aMesh->myUVs.Append(NCollection_Vec2<float>(float(aNode), 0.5f));
      aMesh->myColors.Append(NCollection_Vec4<unsigned char>(255, 0, 0, 255));
    }
    return aMesh;
  }

  int nbTriangles(const TopoDS_Shape& theShape)
  {
    int aNb = 0;
    for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
    {
      TopLoc_Location aLoc;
      const quorvane::handle<Poly_Triangulation> aTri = BRep_Tool::Triangulation(TopoDS::Face(anExp.Current()), aLoc);
      if (!aTri.IsNull())
        aNb += aTri->NbTriangles();
    }
    return aNb;
  }

  //! Triangles and their area over the faces of a document's roots: the
  //! triangles of meshes (quadrangles counted as two), one per facet (a
  //! face with a surface, as a faceted file reads back).
  struct MeshMeasures
  {
    int Triangles = 0;
    double Area = 0.0;
  };

  MeshMeasures meshMeasures(const quorvane::handle<ZelDocument>& theDoc)
  {
    MeshMeasures aResult;
    for (const TDF_Label& aRoot : FreeShapes(theDoc))
    {
      for (TopExp_Explorer anExp(XCAFDoc_ShapeTool::GetShape(aRoot), TopAbs_FACE); anExp.More(); anExp.Next())
      {
        const TopoDS_Face& aFace = TopoDS::Face(anExp.Current());
        TopLoc_Location aLoc;
        if (!BRep_Tool::Surface(aFace, aLoc).IsNull())
        {
          ++aResult.Triangles;
          aResult.Area += BRepGProp_Sinert(BRepGProp_Face(aFace), gp_Pnt()).Mass();
          continue;
        }
        const quorvane::handle<Poly_Triangulation> aTri = BRep_Tool::Triangulation(aFace, aLoc);
        if (aTri.IsNull())
          continue;
        const auto addTriangle = [&](const gp_Pnt& theA, const gp_Pnt& theB, const gp_Pnt& theC) {
          const gp_XYZ aA = theA.Transformed(aLoc.Transformation()).XYZ();
          const gp_XYZ aB = theB.Transformed(aLoc.Transformation()).XYZ();
          const gp_XYZ aC = theC.Transformed(aLoc.Transformation()).XYZ();
          ++aResult.Triangles;
          aResult.Area += 0.5 * (aB - aA).Crossed(aC - aA).Modulus();
        };
        const quorvane::handle<MeshData_Data> aMesh = quorvane::handle<MeshData_Data>::DownCast(aTri);
        if (aMesh.IsNull())
        {
          for (int i = 1; i <= aTri->NbTriangles(); ++i)
          {
            int aN[3];
            aTri->Triangle(i).Get(aN[0], aN[1], aN[2]);
            addTriangle(aTri->Node(aN[0]), aTri->Node(aN[1]), aTri->Node(aN[2]));
          }
          continue;
        }
        // A mesh container: nodes and elements counted from 0, a
        // quadrangle's fourth node set.
        const auto node = [&aMesh](const int theIndex) {
          const NCollection_Vec3<float>& aPos = aMesh->myPositions.Value(theIndex);
          return gp_Pnt(aPos.x(), aPos.y(), aPos.z());
        };
        for (int i = 0; i < aMesh->myElements.Length(); ++i)
        {
          const NCollection_Vec4<int>& anElement = aMesh->myElements.Value(i);
          addTriangle(node(anElement[0]), node(anElement[1]), node(anElement[2]));
          if (anElement[3] >= 0)
            addTriangle(node(anElement[0]), node(anElement[2]), node(anElement[3]));
        }
      }
    }
    return aResult;
  }

  quorvane::handle<ZelDocument> docWithParts()
  {
    const quorvane::handle<ZelDocument> aDoc = EmptyDoc();
    SetName(AddShape(aDoc, PlainFace()), "Part");
    return aDoc;
  }

  int nbFacesInDoc(const quorvane::handle<ZelDocument>& theDoc)
  {
    int aNb = 0;
    for (const TDF_Label& aRoot : FreeShapes(theDoc))
      aNb += NbFaces(XCAFDoc_ShapeTool::GetShape(aRoot));
    return aNb;
  }
}

TEST(ZelExportShape, RoundTripsThroughTheFactories)
{
  InitStaticOnce();
  const TempDir aDir;
  const struct
  {
    FileFormat Format;
    const char* File;
    bool KeepsNames;
  } THE_ROWS[] = { { FileFormat_BREP, "model.brep", false }, { FileFormat_BinBREP, "model.bbrep", false },
                   { FileFormat_XBF, "model.xbf", true },    { FileFormat_XmlXCAF, "model.xml", true },
                   { FileFormat_STEP, "model.stp", true } };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.File);
    const TwoLevelAssembly anAsm;
    SetName(anAsm.Top, "Top");
    const TCollection_AsciiString aPath = aDir.File(aRow.File);
    const MessageRecorder aRecorder;
    ASSERT_TRUE(Export(anAsm.Doc, aRow.Format, aPath));
    EXPECT_TRUE(aRecorder.Has(std::string("Model saved in "), Message_Info));

    const quorvane::handle<ZelDocument> aRead = EmptyDoc();
    ASSERT_TRUE(Import(aRead, aRow.Format, aPath));
    // Top places Sub twice (two parts each) and PartA once: five faces.
    EXPECT_EQ(5, nbFacesInDoc(aRead));
    ASSERT_EQ(1, FreeShapes(aRead).Length());
    EXPECT_EQ(aRow.KeepsNames ? std::string("Top") : std::string(aRow.File), Name(FreeShapes(aRead).First()));
  }
}

TEST(ZelExportShape, MeshesRoundTripThroughStep)
{
  // Meshes read from mesh files are faces carrying only their triangles:
  // triangulated faces in AP242, facets in the other schemas.
  InitStaticOnce();
  const TempDir aDir;
  const struct
  {
    const char* Name;
    FileFormat Format;
    std::string File;
  } THE_FILES[] = {
    { "STL", FileFormat_STL, std::string(ZELVORA_SAMPLES) + "/stl/sphereWithHole.stl" },
    { "PLY", FileFormat_PLY, std::string(ZELVORA_SAMPLES) + "/ply/cube.ply" },
    { "OBJ", FileFormat_OBJ, std::string(ZELVORA_SAMPLES) + "/obj/cube_with_vertexcolors.obj" },
  };
  const std::string aSchemaBefore = Interface_Static::CVal("write.step.schema");
  for (const auto& aFile : THE_FILES)
  {
    const quorvane::handle<ZelDocument> aDoc = EmptyDoc();
    ASSERT_TRUE(Import(aDoc, aFile.Format, aFile.File.c_str())) << aFile.Name;
    const MeshMeasures aSource = meshMeasures(aDoc);
    ASSERT_GT(aSource.Triangles, 0) << aFile.Name;
    for (const char* aSchema : { "AP214IS", "AP203", "AP242DIS" })
    {
      SCOPED_TRACE(std::string(aFile.Name) + " in " + aSchema);
      Interface_Static::SetCVal("write.step.schema", aSchema);
      const TCollection_AsciiString aPath = aDir.File("mesh.stp");
      const MessageRecorder aRecorder;
      const bool isWritten = Export(aDoc, FileFormat_STEP, aPath);
      Interface_Static::SetCVal("write.step.schema", aSchemaBefore.c_str());
      ASSERT_TRUE(isWritten);
      const quorvane::handle<ZelDocument> aRead = EmptyDoc();
      ASSERT_TRUE(Import(aRead, FileFormat_STEP, aPath));
      const MeshMeasures aBack = meshMeasures(aRead);
      EXPECT_EQ(aSource.Triangles, aBack.Triangles);
      EXPECT_NEAR(aSource.Area, aBack.Area, 1e-6 * aSource.Area);
    }
  }
}

TEST(ZelExportShape, BRepOfSeveralRootsIsOneCompound)
{
  InitStaticOnce();
  const TempDir aDir;
  const quorvane::handle<ZelDocument> aDoc = EmptyDoc();
  for (int aPart = 0; aPart < 3; ++aPart)
    AddShape(aDoc, PlainFace());
  const TCollection_AsciiString aPath = aDir.File("three.brep");
  ASSERT_TRUE(Export(aDoc, FileFormat_BREP, aPath));
  TopoDS_Shape aShape;
  ASSERT_TRUE(BRepTools::Read(aShape, aPath, BRep_Builder()));
  ASSERT_EQ(TopAbs_COMPOUND, aShape.ShapeType());
  int aNbChildren = 0;
  for (TopoDS_Iterator anIter(aShape); anIter.More(); anIter.Next())
    ++aNbChildren;
  EXPECT_EQ(3, aNbChildren);
}

TEST(ZelExportShape, VisibleFilterLeavesHiddenPartsOut)
{
  InitStaticOnce();
  const TempDir aDir;
  const struct
  {
    FileFormat Format;
    const char* File;
  } THE_ROWS[] = { { FileFormat_BREP, "visible.brep" }, { FileFormat_XBF, "visible.xbf" }, { FileFormat_XmlXCAF, "visible.xml" } };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.File);
    const TwoLevelAssembly anAsm;
    // PartB is hidden everywhere (both instances under Sub), the second Sub instance too.
    const quorvane::handle<XCAFDoc_ColorTool> aColorTool = XCAFDoc_DocumentTool::ColorTool(anAsm.Doc->Document()->Main());
    aColorTool->SetVisibility(anAsm.PartB, false);
    aColorTool->SetVisibility(anAsm.TopSub2, false);
    const TCollection_AsciiString aPath = aDir.File(aRow.File);

    for (const ZelExport::PartsFilter aFilter : { ZelExport::PartsFilter_All, ZelExport::PartsFilter_Visible })
    {
      ASSERT_TRUE(Export(anAsm.Doc, aRow.Format, aPath, aFilter));
      const quorvane::handle<ZelDocument> aRead = EmptyDoc();
      ASSERT_TRUE(Import(aRead, aRow.Format, aPath));
      // Visible: PartA under the first Sub, and PartA placed by Top.
      EXPECT_EQ(aFilter == ZelExport::PartsFilter_All ? 5 : 2, nbFacesInDoc(aRead));
    }
    // The live document keeps everything, hidden parts included.
    EXPECT_FALSE(aColorTool->IsVisible(anAsm.PartB));
    EXPECT_EQ(5, NbFaces(XCAFDoc_ShapeTool::GetShape(anAsm.Top)));
    EXPECT_EQ(1, FreeShapes(anAsm.Doc).Length());
  }
}

TEST(ZelExportShape, LiveDocumentKeepsItsMeshContainers)
{
  InitStaticOnce();
  const TempDir aDir;
  const struct
  {
    FileFormat Format;
    const char* File;
  } THE_ROWS[] = { { FileFormat_BREP, "mesh.brep" }, { FileFormat_BinBREP, "mesh.bbrep" }, { FileFormat_XBF, "mesh.xbf" },
                   { FileFormat_WRL, "mesh.wrl" } };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.File);
    const quorvane::handle<ZelDocument> aDoc = EmptyDoc();
    const quorvane::handle<MeshData_Data> aMesh = richMesh();
    const TopoDS_Face aFace = MeshData_Data::MakeFace(aMesh);
    AddShape(aDoc, aFace);
    aDoc->SetMeshData();
    ASSERT_TRUE(aDoc->HasMeshData());

    const TCollection_AsciiString aPath = aDir.File(aRow.File);
    ASSERT_TRUE(Export(aDoc, aRow.Format, aPath));

    TopLoc_Location aLoc;
    EXPECT_EQ(aMesh, BRep_Tool::Triangulation(aFace, aLoc));
    int aNbTris = 0, aNbQuads = 0;
    aMesh->NbElements(aNbTris, aNbQuads);
    EXPECT_EQ(1, aNbQuads);
    EXPECT_EQ(5, aMesh->myUVs.Length());
    EXPECT_EQ(5, aMesh->myColors.Length());
    EXPECT_TRUE(aDoc->HasMeshData());
    if (aRow.Format == FileFormat_WRL)
      continue;

    // What was written is the plain triangulation: the quadrangle split in two.
    const quorvane::handle<ZelDocument> aRead = EmptyDoc();
    ASSERT_TRUE(Import(aRead, aRow.Format, aPath));
    EXPECT_EQ(3, nbTriangles(XCAFDoc_ShapeTool::GetShape(FreeShapes(aRead).First())));
  }
}

TEST(ZelExportShape, FailedWritesAreFailures)
{
  InitStaticOnce();
  const TempDir aDir;
  const TCollection_AsciiString aNoFolder = aDir.File("no/such/folder/out");
  const struct
  {
    FileFormat Format;
    const char* Message;
  } THE_ROWS[] = {
    { FileFormat_WRL, "VRML export to file '" },
    { FileFormat_BREP, "BREP export to file '" },
    { FileFormat_BinBREP, "BREP export to file '" },
    { FileFormat_XBF, "" },
    { FileFormat_XT, "XT export is not yet available!" },
    { FileFormat_STEP, "Writing STEP file has failed!" },
    { FileFormat_IGES, "Writing IGES file '" },
    { FileFormat_DXF, "Writing DXF file has failed!" },
    { FileFormat_JT, "Writing JT file has failed!" },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Message);
    const MessageRecorder aRecorder;
    EXPECT_FALSE(Export(docWithParts(), aRow.Format, aNoFolder));
    EXPECT_FALSE(aRecorder.Contains("Model saved"));
    EXPECT_GE(aRecorder.NbOf(Message_Fail), 1);
    if (*aRow.Message != '\0')
    {
      EXPECT_TRUE(aRecorder.Has(aRow.Message, Message_Fail));
    }
  }
}

// DXF export goes through the DXF writer: shapes as records, a mesh as one
// polyface mesh with its counts; a document of which nothing can be written
// fails with the export's message and leaves no file.
TEST(ZelExportShape, DxfExportWritesShapesAndMeshes)
{
  InitStaticOnce();
  const TempDir aDir;
  {
    const MessageRecorder aRecorder;
    EXPECT_TRUE(Export(docWithParts(), FileFormat_DXF, aDir.File("part.dxf")));
    EXPECT_EQ(0, aRecorder.NbOf(Message_Fail));
    // The face is one record: a TRACE, or a polyface mesh.
    quorvane::handle<Interface_InterfaceModel> aRead;
    ASSERT_EQ(0, DxfFile_WorkLibrary().ReadFile(aDir.File("part.dxf").ToCString(), aRead, DxfFile::Protocol()));
    int aNbFaces = 0;
    for (int anIndex = 1; anIndex <= aRead->NbEntities(); ++anIndex)
    {
      const quorvane::handle<Standard_Transient> aRecord = aRead->Value(anIndex);
      const quorvane::handle<DxfEnt_Polyline> aPolyline = quorvane::handle<DxfEnt_Polyline>::DownCast(aRecord);
      aNbFaces += aRecord->IsKind(QRV_TYPE(DxfEnt_Trace)) || (!aPolyline.IsNull() && (aPolyline->PolylineFlag & 64) != 0) ? 1 : 0;
    }
    EXPECT_EQ(1, aNbFaces);
  }
  {
    const quorvane::handle<ZelDocument> aMesh = EmptyDoc();
    ASSERT_TRUE(Import(aMesh, FileFormat_STL, TCollection_AsciiString(ZELVORA_SAMPLES) + "/stl/20mm-xyz-cube.stl"));
    EXPECT_TRUE(Export(aMesh, FileFormat_DXF, aDir.File("cube.dxf")));
    quorvane::handle<Interface_InterfaceModel> aRead;
    ASSERT_EQ(0, DxfFile_WorkLibrary().ReadFile(aDir.File("cube.dxf").ToCString(), aRead, DxfFile::Protocol()));
    int aNbMeshes = 0;
    for (int anIndex = 1; anIndex <= aRead->NbEntities(); ++anIndex)
    {
      const quorvane::handle<DxfEnt_Polyline> aPolyline = quorvane::handle<DxfEnt_Polyline>::DownCast(aRead->Value(anIndex));
      if (aPolyline.IsNull() || (aPolyline->PolylineFlag & 64) == 0)
        continue;
      ++aNbMeshes;
      EXPECT_EQ(260, aPolyline->MeshNVertexCount);
      EXPECT_EQ(aPolyline->Objects->Length(), aPolyline->MeshMVertexCount + aPolyline->MeshNVertexCount);
    }
    EXPECT_EQ(1, aNbMeshes);
    // Our DXF reader gives the mesh back: a face per triangle, the area and
    // box of the STL file's triangles (binary: 84 bytes of header and count,
    // 50 bytes a triangle).
    double aSourceArea = 0.0;
    Bnd_Box aSourceBox;
    const std::string aStl = ReadBytes(TCollection_AsciiString(ZELVORA_SAMPLES) + "/stl/20mm-xyz-cube.stl");
    ASSERT_EQ(84u + 50u * 260u, aStl.size());
    for (size_t aTriangle = 0; aTriangle < 260; ++aTriangle)
    {
      gp_Pnt aCorners[3];
      for (int aCorner = 0; aCorner < 3; ++aCorner)
      {
        float aXyz[3];
        std::memcpy(aXyz, aStl.data() + 84 + 50 * aTriangle + 12 + 12 * aCorner, sizeof(aXyz));
        aCorners[aCorner] = gp_Pnt(aXyz[0], aXyz[1], aXyz[2]);
        aSourceBox.Add(aCorners[aCorner]);
      }
      aSourceArea += 0.5 * gp_Vec(aCorners[0], aCorners[1]).Crossed(gp_Vec(aCorners[0], aCorners[2])).Magnitude();
    }
    const quorvane::handle<TDocStd_Document> aBack = new TDocStd_Document("BinXCAF");
    XCAFDoc_DocumentTool::Set(aBack->Main());
    DXFCAFControl_Reader aReader;
    ASSERT_EQ(IFSelect_RetDone, aReader.ReadFile(aDir.File("cube.dxf").ToCString()));
    ASSERT_TRUE(aReader.Transfer(aBack));
    TDF_LabelSequence aBackRoots;
    XCAFDoc_DocumentTool::ShapeTool(aBack->Main())->GetFreeShapes(aBackRoots);
    int aNbBackFaces = 0;
    double aBackArea = 0.0;
    Bnd_Box aBackBox;
    for (const TDF_Label& aLabel : aBackRoots)
      for (TopExp_Explorer aFaces(XCAFDoc_ShapeTool::GetShape(aLabel), TopAbs_FACE); aFaces.More(); aFaces.Next())
      {
        ++aNbBackFaces;
        aBackArea += BRepGProp_Sinert(BRepGProp_Face(TopoDS::Face(aFaces.Current())), gp_Pnt()).Mass();
        for (TopExp_Explorer aVertices(aFaces.Current(), TopAbs_VERTEX); aVertices.More(); aVertices.Next())
          aBackBox.Add(BRep_Tool::Pnt(TopoDS::Vertex(aVertices.Current())));
      }
    EXPECT_EQ(260, aNbBackFaces);
    EXPECT_NEAR(aSourceArea, aBackArea, 1e-9 * aSourceArea);
    EXPECT_NEAR(0.0, aSourceBox.CornerMin().Distance(aBackBox.CornerMin()), 1e-9);
    EXPECT_NEAR(0.0, aSourceBox.CornerMax().Distance(aBackBox.CornerMax()), 1e-9);
    aReader.WS()->ClearData(7);
    aBack->Close();
  }
  {
    const quorvane::handle<ZelDocument> anEmpty = EmptyDoc();
    TopoDS_Compound aNothing;
    BRep_Builder().MakeCompound(aNothing);
    AddShape(anEmpty, aNothing);
    const MessageRecorder aRecorder;
    EXPECT_FALSE(Export(anEmpty, FileFormat_DXF, aDir.File("nothing.dxf")));
    EXPECT_TRUE(aRecorder.Has("Transfer to DXF has failed!", Message_Fail));
    EXPECT_FALSE(std::filesystem::exists(aDir.Path() / "nothing.dxf"));
  }
}

// JT export goes through the JT writer: the file is written and reads back.
TEST(ZelExportShape, JtExportWritesAFileThatReadsBack)
{
  InitStaticOnce();
  const TempDir aDir;
  const MessageRecorder aRecorder;
  EXPECT_TRUE(Export(docWithParts(), FileFormat_JT, aDir.File("out.jt")));
  EXPECT_TRUE(aRecorder.Contains("Model saved in JT format"));
  EXPECT_EQ(0, aRecorder.NbOf(Message_Fail));
  quorvane::handle<JtData_Model> aRead = new JtData_Model(aDir.File("out.jt"), quorvane::handle<JtData_Model>());
  EXPECT_FALSE(aRead->Init(quorvane::handle<NCollection_BaseAllocator>(), quorvane::handle<Message_ProgressIndicator>(),
                           false)
                 .IsNull());
}

TEST(ZelExportShape, EmptyDocumentHasNothingToSave)
{
  InitStaticOnce();
  const TempDir aDir;
  for (const FileFormat aFormat : { FileFormat_BREP, FileFormat_BinBREP, FileFormat_STEP, FileFormat_IGES })
  {
    SCOPED_TRACE(int(aFormat));
    const MessageRecorder aRecorder;
    EXPECT_FALSE(Export(EmptyDoc(), aFormat, aDir.File("empty")));
    EXPECT_TRUE(aRecorder.Has("Shape export failed - nothing to save!", Message_Fail));
  }
}

TEST(ZelExportShape, VrmlWritesTheDocumentAndWarnsOnPartialExport)
{
  InitStaticOnce();
  const TempDir aDir;
  const TCollection_AsciiString aPath = aDir.File("model.wrl");
  {
    const MessageRecorder aRecorder;
    ASSERT_TRUE(Export(docWithParts(), FileFormat_WRL, aPath));
    EXPECT_EQ(0, aRecorder.NbOf(Message_Warning));
  }
  EXPECT_EQ(0u, ReadBytes(aPath).rfind("#VRML V2.0", 0));
  const MessageRecorder aRecorder;
  ASSERT_TRUE(Export(docWithParts(), FileFormat_WRL, aPath, ZelExport::PartsFilter_Selected));
  EXPECT_TRUE(aRecorder.Has("Warning: partial export is not supported for VRML!", Message_Warning));
}

TEST(ZelExportShape, XmlCompatibilityVersionIsForThisSaveOnly)
{
  InitStaticOnce();
  const TempDir aDir;
  const quorvane::handle<ZelDocument> aDoc = docWithParts();
  const int aVersion = aDoc->Document()->StorageFormatVersion();
  ASSERT_TRUE(Interface_Static::SetIVal("write.xmlxcaf.compat670", 1));
  const bool isWritten = Export(aDoc, FileFormat_XmlXCAF, aDir.File("compat.xml"));
  Interface_Static::SetIVal("write.xmlxcaf.compat670", 0);
  ASSERT_TRUE(isWritten);
  EXPECT_EQ(aVersion, aDoc->Document()->StorageFormatVersion());
  EXPECT_EQ(TCollection_ExtendedString("XmlXCAF"), aDoc->Document()->StorageFormat());
  const quorvane::handle<ZelDocument> aRead = EmptyDoc();
  ASSERT_TRUE(Import(aRead, FileFormat_XmlXCAF, aDir.File("compat.xml")));
  EXPECT_EQ(7, aRead->Document()->StorageFormatVersion());
}

TEST(ZelExportShape, JtLevelsOfDetailTakeTheLastRows)
{
  Bnd_Box aBox;
  aBox.Update(0.0, 0.0, 0.0, 10.0, 10.0, 10.0);
  IMeshTools_Parameters aBase;
  aBase.InParallel = Standard_True;
  const struct
  {
    int NbLods;
    std::vector<double> Angles;
  } THE_ROWS[] = { { 1, {} }, { 2, { 40.0, 40.0 } }, { 3, { 20.0, 30.0, 40.0 } }, { 4, { 15.0, 20.0, 30.0, 40.0 } },
                   { 5, { 10.0, 15.0, 20.0, 30.0, 40.0 } }, { 9, { 10.0, 15.0, 20.0, 30.0, 40.0 } } };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.NbLods);
    const NCollection_List<IMeshTools_Parameters> aLods = ZelExportShape::JtLevelsOfDetail(aRow.NbLods, aBase, aBox);
    ASSERT_EQ(int(aRow.Angles.size()), aLods.Extent());
    size_t anIndex = 0;
    double aPrevDeflection = 0.0;
    for (const IMeshTools_Parameters& aParams : aLods)
    {
      EXPECT_NEAR(aRow.Angles[anIndex++] * M_PI / 180.0, aParams.Angle, 1e-12);
      EXPECT_TRUE(aParams.InParallel);
      EXPECT_GE(aParams.Deflection, aPrevDeflection); // coarser towards the last row
      aPrevDeflection = aParams.Deflection;
    }
  }
}

TEST(ZelExportShape, SplitStringToList)
{
  const quorvane::handle<Interface_HArray1OfHAsciiString> aLines =
    splitStringToList(new TCollection_HAsciiString("first  \r\nsecond\rfirst\n\n third"), true);
  ASSERT_FALSE(aLines.IsNull());
  ASSERT_EQ(3, aLines->Length());
  EXPECT_EQ(1, aLines->Lower());
  EXPECT_STREQ("first", aLines->Value(1)->ToCString());
  EXPECT_STREQ("second", aLines->Value(2)->ToCString());
  EXPECT_STREQ(" third", aLines->Value(3)->ToCString());

  const quorvane::handle<Interface_HArray1OfHAsciiString> anEmpty = splitStringToList(new TCollection_HAsciiString(""), true);
  ASSERT_FALSE(anEmpty.IsNull());
  ASSERT_EQ(1, anEmpty->Length());
  EXPECT_STREQ("", anEmpty->Value(1)->ToCString());
  EXPECT_TRUE(splitStringToList(new TCollection_HAsciiString(""), false).IsNull());
}

TEST(ZelExportShape, FilePropertiesFillTheWriterHeaders)
{
  FileProperties aProps;
  aProps.SetValue(FileProperty::THE_AUTHOR_ID, "Ann\nBob");
  aProps.SetValue(FileProperty::THE_ORIG_SYSTEM_ID, " A\nB ");
  aProps.SetValue(FileProperty::THE_COMMENTS_ID, "");

  const quorvane::handle<StepData_StepModel> aStep = new StepData_StepModel();
  ZelExportShape::FillStepHeader(aProps, aStep);
  const APIHeaderSection_MakeHeader aHeader(aStep);
  ASSERT_EQ(2, aHeader.NbAuthor());
  EXPECT_STREQ("Ann", aHeader.AuthorValue(1)->ToCString());
  EXPECT_STREQ("Bob", aHeader.AuthorValue(2)->ToCString());
  EXPECT_STREQ("A B", aHeader.OriginatingSystem()->ToCString());
  ASSERT_EQ(1, aHeader.NbDescription()); // an empty property is one empty line
  EXPECT_STREQ("", aHeader.DescriptionValue(1)->ToCString());
  // No "Organization" property: the header keeps its default.
  const StepData_StepModel aDefault;
  EXPECT_EQ(aDefault.HeaderData().Organization->Length(), aHeader.NbOrganization());

  aProps.SetValue(FileProperty::THE_ORGANIZATION_ID, "Works\nDept");
  const quorvane::handle<IGESData_IGESModel> anIges = new IGESData_IGESModel();
  ZelExportShape::FillIgesHeader(aProps, anIges);
  EXPECT_STREQ("Ann Bob", anIges->GlobalSection().AuthorName()->ToCString());
  EXPECT_STREQ("A B", anIges->GlobalSection().SendName()->ToCString());
  EXPECT_STREQ("Works Dept", anIges->GlobalSection().CompanyName()->ToCString());
}

TEST(ZelExportShape, DocumentWithoutXcafDocumentIsNothingToSave)
{
  InitStaticOnce();
  const TempDir aDir;
  // A wrapper whose document was never made (no application to make it).
  const quorvane::handle<ZelDocument> aDoc = new ZelDocument(quorvane::handle<TDocStd_Application>());
  ASSERT_TRUE(aDoc->Document().IsNull());
  for (const FileFormat aFormat : { FileFormat_BREP, FileFormat_XBF, FileFormat_WRL })
  {
    const MessageRecorder aRecorder;
    EXPECT_FALSE(Export(aDoc, aFormat, aDir.File("out")));
    EXPECT_TRUE(aRecorder.Has("Shape export failed - nothing to save!", Message_Fail)) << int(aFormat);
  }
}
