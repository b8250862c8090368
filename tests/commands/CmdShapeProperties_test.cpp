// The sections of the properties panel on small documents built here: what
// each section shows for a selection of the assembly tree, and how the
// application item runs them for the panel.

#include "CmdEditFixture.h"

#include "../ImportExport/MeshFormatTestTools.h"

#include <CmdFormat.h>
#include <CmdShapeProperties.h>
#include <MeshData_VolumeData.h>
#include <UnitsTools.h>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepGProp_MeshProps.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TDataStd_NamedData.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <XCAFDoc_Area.hxx>
#include <XCAFDoc_Centroid.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_VisMaterial.hxx>
#include <XCAFDoc_VisMaterialTool.hxx>
#include <XCAFDoc_Volume.hxx>
#include <gp_Ax1.hxx>
#include <gp_Mat.hxx>
#include <gp_Pln.hxx>
#include <gp_Quaternion.hxx>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>

#include <array>
#include <filesystem>
#include <sstream>
#include <cmath>
#include <functional>
#include <limits>

inline void PrintTo(const QString& theText, std::ostream* theStream) { *theStream << '"' << theText.toStdString() << '"'; }
inline void PrintTo(const QStringList& theLines, std::ostream* theStream)
{
  *theStream << "[" << theLines.join(" | ").toStdString() << "]";
}

namespace
{
  using namespace ZelDocTest;

  TopLoc_Location rotationZ(double theAngle)
  {
    gp_Trsf aTrsf;
    aTrsf.SetRotation(gp_Ax1(gp::Origin(), gp::DZ()), theAngle);
    return TopLoc_Location(aTrsf);
  }

  //! A closed mesh of the unit cube from (0, 0, 0): six outward quadrangles.
  quorvane::handle<MeshData_Data> cubeMesh()
  {
    using DocumentTest::Quad;
    return DocumentTest::MakeMesh({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}},
                                  {Quad(0, 3, 2, 1), Quad(4, 5, 6, 7), Quad(0, 1, 5, 4), Quad(2, 3, 7, 6),
                                   Quad(1, 2, 6, 5), Quad(0, 4, 7, 3)});
  }

  //! A named-data attribute whose deferred values fail to load.
  class FailingNamedData : public TDataStd_NamedData
  {
  public:
    Standard_Boolean LoadDeferredData(Standard_Boolean) override { throw Standard_Failure("the deferred data are lost"); }
  };
}

class CmdShapePropertiesTest : public CmdEditFixture
{
protected:
  void SetUp() override
  {
    CmdEditFixture::SetUp();
    UnitsTools::SetStaticOptionUnits("xstep.quorvane.unit", LengthUnit_MM);
    UnitsTools::SetStaticOptionUnits("xstep.gui.unit", LengthUnit_MM);
  }

  //! Adds theShape as a free part named theName.
  TDF_Label AddPart(const TopoDS_Shape& theShape, const char* theName)
  {
    const TDF_Label aLabel = ShapeTool()->AddShape(theShape, false);
    TDataStd_Name::Set(aLabel, TCollection_ExtendedString(theName));
    return aLabel;
  }

  //! Selects the rows of the labels (first row of each) and runs theSection;
  //! the rows as "name=value" lines.
  QStringList Section(CmdShapeProperties::Section theSection, const std::vector<TDF_Label>& theSelection,
                      int* theResult = nullptr)
  {
    QModelIndexList aRows;
    for (const TDF_Label& aLabel : theSelection)
      aRows.append(RowOf(aLabel));
    SelectRows(aRows);
    CmdShapeProperties* aCmd = Zel().getShapePropertiesCmd(Zelvora::ShapeProperties(theSection));
    EXPECT_NE(aCmd, nullptr);
    if (aCmd == nullptr)
      return QStringList();
    const int aResult = aCmd->Perform();
    if (theResult != nullptr)
      *theResult = aResult;
    return Lines(aCmd->Result());
  }

  static QStringList Lines(const QStringList& theRows)
  {
    EXPECT_EQ(theRows.size() % 2, 0) << "rows come in pairs";
    QStringList aLines;
    for (int anIter = 0; anIter + 1 < theRows.size(); anIter += 2)
      aLines.append(theRows[anIter] + "=" + theRows[anIter + 1]);
    return aLines;
  }

  //! The value of the first row named theName; "-" when there is none.
  static QString Value(const QStringList& theLines, const QString& theName)
  {
    for (const QString& aLine : theLines)
      if (aLine.startsWith(theName + "="))
        return aLine.mid(theName.size() + 1);
    return "-";
  }
};

// Location: the accumulated placement of one node as translation, quaternion and scale.
TEST_F(CmdShapePropertiesTest, LocationShowsThePlacementOfOneNode)
{
  const TDF_Label aPart = AddPart(MeshFace(), "Part");
  const TDF_Label aTop = ShapeTool()->NewShape();
  gp_Trsf aZero;
  aZero.SetTranslation(gp_Vec(0.0, 0.0, 0.0));
  gp_Trsf aScaled;
  aScaled.SetScale(gp::Origin(), 2.0);
  struct Case
  {
    TopLoc_Location Loc;
    QStringList Expected;
  };
  const Case aCases[] = {
    {Translation(10.0, 0.0, 0.0), {"Translation=10 mm, 0 mm, 0 mm"}},
    {rotationZ(M_PI / 2.0), {"Rotation=0, 0, 0.707107, 0.707107"}},
    {TopLoc_Location(aZero), {"Almost identity="}},
    {Translation(1.0e-150, 0.0, 0.0), {"Translation=1e-150 mm, 0 mm, 0 mm"}},
    {Translation(1.0e-160, 0.0, 0.0), {"Almost identity="}},
    {TopLoc_Location(aScaled), {"Scale=2"}},
    {rotationZ(1.0e-15), {"Rotation=0, 0, 5e-16, 1"}},
  };
  std::vector<TDF_Label> aComponents;
  for (const Case& aCase : aCases)
    aComponents.push_back(ShapeTool()->AddComponent(aTop, aPart, aCase.Loc));
  ShapeTool()->UpdateAssemblies();
  Present();

  for (size_t anIter = 0; anIter < aComponents.size(); ++anIter)
  {
    int aResult = -1;
    EXPECT_EQ(Section(CmdShapeProperties::Section_Location, {aComponents[anIter]}, &aResult), aCases[anIter].Expected)
      << "case " << anIter;
    EXPECT_EQ(aResult, 0);
  }
  EXPECT_EQ(Section(CmdShapeProperties::Section_Location, {aTop}), QStringList{"Identity="});

  int aResult = -1;
  EXPECT_EQ(Section(CmdShapeProperties::Section_Location, {aComponents[0], aComponents[1]}, &aResult),
            QStringList{"N/A="});
  EXPECT_EQ(aResult, 1);
  EXPECT_TRUE(Section(CmdShapeProperties::Section_Location, {}, &aResult).isEmpty());
  EXPECT_EQ(aResult, 1);
}

// Metadata: three titled groups, each sorted by name across the kinds of values.
TEST_F(CmdShapePropertiesTest, MetadataListsInstanceProductAndSubShapeValues)
{
  TopoDS_Compound aCompound;
  BRep_Builder().MakeCompound(aCompound);
  const TopoDS_Face aFace = MeshFace();
  BRep_Builder().Add(aCompound, aFace);
  const TDF_Label aPart = AddPart(aCompound, "Part");
  const TDF_Label aSub = ShapeTool()->AddSubShape(aPart, aFace);
  const TDF_Label aBare = AddPart(MeshFace(3.0f), "Bare");
  const TDF_Label aTop = ShapeTool()->NewShape();
  const TDF_Label anInstance = ShapeTool()->AddComponent(aTop, aPart, Translation(1.0, 0.0, 0.0));
  // a free part holding the same values (a part placed in an assembly has no row of its own)
  TopoDS_Compound aFreeCompound;
  BRep_Builder().MakeCompound(aFreeCompound);
  const TopoDS_Face aFreeFace = MeshFace(5.0f);
  BRep_Builder().Add(aFreeCompound, aFreeFace);
  const TDF_Label aFreePart = AddPart(aFreeCompound, "FreePart");
  TDataStd_NamedData::Set(ShapeTool()->AddSubShape(aFreePart, aFreeFace))->SetReal("thickness", 2.5);
  ShapeTool()->UpdateAssemblies();

  quorvane::handle<TDataStd_NamedData> aProduct = TDataStd_NamedData::Set(aPart);
  aProduct->SetInteger("b", 1234567);
  aProduct->SetString("a", "text");
  aProduct->SetReal("c", 0.1);
  aProduct->SetByte("d", Standard_Byte(200));
  quorvane::handle<TColStd_HArray1OfInteger> anInts = new TColStd_HArray1OfInteger(1, 3);
  for (int anIter = 1; anIter <= 3; ++anIter)
    anInts->SetValue(anIter, anIter);
  aProduct->SetArrayOfIntegers("e", anInts);
  quorvane::handle<TColStd_HArray1OfReal> aReals = new TColStd_HArray1OfReal(1, 2);
  aReals->SetValue(1, 0.5);
  aReals->SetValue(2, 1.25);
  aProduct->SetArrayOfReals("f", aReals);
  aProduct->SetString("g", "");
  TDataStd_NamedData::Set(aFreePart)->Restore(aProduct);
  TDataStd_NamedData::Set(anInstance)->SetInteger("count", 42);
  TDataStd_NamedData::Set(aSub)->SetReal("thickness", 2.5);
  Present();

  const QStringList aProductRows = {"a=text", "b=1.23457e+06", "c=0.1", "d=200", "e=[1 2 3]", "f=[0.5 1.25]", "g="};
  QStringList anExpected = {"<b><i>Instance metadata</i></b>=", "count=42", "<b><i>Product metadata</i></b>="};
  anExpected << aProductRows << "<b><i>Subshapes metadata</i></b>=" << "thickness=2.5";
  EXPECT_EQ(Section(CmdShapeProperties::Section_Metadata, {anInstance}), anExpected);

  QStringList aFree = {"<b><i>Product metadata</i></b>="};
  aFree << aProductRows << "<b><i>Subshapes metadata</i></b>=" << "thickness=2.5";
  EXPECT_EQ(Section(CmdShapeProperties::Section_Metadata, {aFreePart}), aFree);
  EXPECT_EQ(Section(CmdShapeProperties::Section_Metadata, {aBare}), QStringList{"None="});
  int aResult = 0;
  EXPECT_EQ(Section(CmdShapeProperties::Section_Metadata, {aFreePart, aBare}, &aResult),
            QStringList{"N/A for multiple selection="});
  EXPECT_EQ(aResult, 1);

  // the same rows once the document is saved as XBF and opened again
  const QString anInstanceEntry = EntryOf(anInstance), aFreeEntry = EntryOf(aFreePart), aBareEntry = EntryOf(aBare);
  QTemporaryDir aDir;
  ASSERT_TRUE(ExportTo(aDir.filePath("metadata.xbf")));
  ASSERT_TRUE(Import(aDir.filePath("metadata.xbf")));
  ASSERT_FALSE(LabelOf(anInstanceEntry).IsNull());
  EXPECT_EQ(Section(CmdShapeProperties::Section_Metadata, {LabelOf(anInstanceEntry)}), anExpected);
  EXPECT_EQ(Section(CmdShapeProperties::Section_Metadata, {LabelOf(aFreeEntry)}), aFree);
  EXPECT_EQ(Section(CmdShapeProperties::Section_Metadata, {LabelOf(aBareEntry)}), QStringList{"None="});
}

// Stored validation properties: centroid of one node placed by its location; sums without centroid for several.
TEST_F(CmdShapePropertiesTest, ValidationShowsStoredValues)
{
  const TDF_Label aPart = AddPart(MeshFace(), "Part");
  const TDF_Label aBare = AddPart(MeshFace(3.0f), "Bare");
  const TDF_Label aZero = AddPart(MeshFace(6.0f), "Zero");
  const TDF_Label aTop = ShapeTool()->NewShape();
  const TDF_Label anInstance = ShapeTool()->AddComponent(aTop, aPart, Translation(10.0, 0.0, 0.0));
  ShapeTool()->UpdateAssemblies();
  XCAFDoc_Centroid::Set(aPart, gp_Pnt(1.0, 2.0, 3.0));
  XCAFDoc_Area::Set(aPart, 100.0);
  XCAFDoc_Volume::Set(aPart, 50.0);
  XCAFDoc_Area::Set(aZero, 0.0);
  XCAFDoc_Volume::Set(aBare, 7.0);
  Present();

  const QStringList anOne = Section(CmdShapeProperties::Section_BasicValidation, {anInstance});
  EXPECT_EQ(Value(anOne, "Centroid"), "11 mm, 2 mm, 3 mm");
  EXPECT_EQ(Value(anOne, "Area"), QString("100 mm") + QChar(0x00B2));
  EXPECT_EQ(Value(anOne, "Volume"), QString("50 mm") + QChar(0x00B3));

  const QStringList aTwo = Section(CmdShapeProperties::Section_BasicValidation, {anInstance, aBare});
  EXPECT_EQ(Value(aTwo, "Centroid"), "-");
  EXPECT_EQ(Value(aTwo, "Volume"), QString("57 mm") + QChar(0x00B3));
  EXPECT_EQ(Value(aTwo, "Area"), QString("100 mm") + QChar(0x00B2));

  EXPECT_EQ(Section(CmdShapeProperties::Section_BasicValidation, {aZero}), QStringList{"None="});
  // the instance lies below the selected assembly: it counts once
  const QStringList aNested = Section(CmdShapeProperties::Section_BasicValidation, {aTop, anInstance});
  EXPECT_EQ(Value(aNested, "Volume"), "-") << "the assembly itself stores nothing";
  const QStringList aRepeated = Section(CmdShapeProperties::Section_BasicValidation, {anInstance, anInstance});
  EXPECT_EQ(Value(aRepeated, "Volume"), QString("50 mm") + QChar(0x00B3));
}

// Computed properties: exact surfaces, placements, meshes with their windings, internal faces.
TEST_F(CmdShapePropertiesTest, ComputedPropertiesFromSurfacesAndMeshes)
{
  const TDF_Label aBoxPart = AddPart(BRepPrimAPI_MakeBox(10.0, 20.0, 30.0).Shape(), "Box");
  const TDF_Label aTwice = ShapeTool()->NewShape();
  const TDF_Label aTwiceFirst = ShapeTool()->AddComponent(aTwice, aBoxPart, Translation(100.0, 0.0, 0.0));
  ShapeTool()->AddComponent(aTwice, aBoxPart, Translation(200.0, 0.0, 0.0));

  // a mesh cube placed by a mirror keeps its volume (the mirror's turn of the winding is undone); a
  // reversed one is inside out
  gp_Trsf aMirror;
  aMirror.SetMirror(gp_Ax2(gp::Origin(), gp::DX()));
  const TDF_Label aMeshPart = AddPart(MeshData_Data::MakeFace(cubeMesh()), "MeshCube");
  const TDF_Label aReversed = AddPart(MeshData_Data::MakeFace(cubeMesh()).Reversed(), "Reversed");
  const TDF_Label aMirroredPart = AddPart(MeshData_Data::MakeFace(cubeMesh()), "ToMirror");
  const TDF_Label aMirrored = ShapeTool()->NewShape();
  ShapeTool()->AddComponent(aMirrored, aMirroredPart, TopLoc_Location(aMirror));
  // an internal face adds area but no volume
  TopoDS_Compound aWithInternal;
  BRep_Builder().MakeCompound(aWithInternal);
  BRep_Builder().Add(aWithInternal, MeshData_Data::MakeFace(cubeMesh()));
  BRep_Builder().Add(aWithInternal, MeshFace(0.0f).Oriented(TopAbs_INTERNAL));
  const TDF_Label anInternal = AddPart(aWithInternal, "Internal");
  ShapeTool()->UpdateAssemblies();
  Present();

  struct Case
  {
    TDF_Label Label;
    double Area, Volume;
    gp_XYZ Centre;
  };
  const Case aCases[] = {
    {aTwiceFirst, 2200.0, 6000.0, gp_XYZ(105.0, 10.0, 15.0)},
    {aTwice, 4400.0, 12000.0, gp_XYZ(155.0, 10.0, 15.0)},
    {aMeshPart, 6.0, 1.0, gp_XYZ(0.5, 0.5, 0.5)},
    {aReversed, 6.0, -1.0, gp_XYZ(0.5, 0.5, 0.5)},
    {aMirrored, 6.0, 1.0, gp_XYZ(-0.5, 0.5, 0.5)},
    {anInternal, 6.5, 1.0, gp_XYZ(0.5, 0.5, 0.5)},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(TDF_Tool::Entry(aCase.Label).ToCString());
    const QStringList aLines = Section(CmdShapeProperties::Section_BasicComputed, {aCase.Label});
    EXPECT_EQ(Value(aLines, "Area"), CmdFormat::Area(aCase.Area));
    EXPECT_EQ(Value(aLines, "Volume"), aCase.Volume > 0.0 ? CmdFormat::Volume(aCase.Volume) : QString("-"));
    EXPECT_EQ(Value(aLines, "Centroid"),
              aCase.Volume > 0.0 ? CmdFormat::XYZ(aCase.Centre.X(), aCase.Centre.Y(), aCase.Centre.Z()) : QString("-"));
  }
  // a node selected with the assembly holding it counts once
  const QStringList aNested = Section(CmdShapeProperties::Section_BasicComputed, {aTwice, aTwiceFirst});
  EXPECT_EQ(Value(aNested, "Volume"), CmdFormat::Volume(12000.0));
}

// A mesh of more elements than one work item takes gives what the kernel's
// own single pass over the same triangles gives.
TEST_F(CmdShapePropertiesTest, LargeMeshesSplitIntoRangesKeepTheirSums)
{
  const int aNbSteps = 200;
  quorvane::handle<MeshData_Data> aMesh = new MeshData_Data();
  // a closed "pillow": two height fields over the unit square meeting at its border
  for (int aSide = 0; aSide < 2; ++aSide)
    for (int i = 0; i <= aNbSteps; ++i)
      for (int j = 0; j <= aNbSteps; ++j)
      {
        const double u = double(i) / aNbSteps, v = double(j) / aNbSteps;
        const double z = (aSide == 0 ? 1.0 : -0.5) * 16.0 * u * (1.0 - u) * v * (1.0 - v);
        aMesh->myPositions.Append(NCollection_Vec3<float>(float(u), float(v), float(z)));
      }
  for (int aSide = 0; aSide < 2; ++aSide)
    for (int i = 0; i < aNbSteps; ++i)
      for (int j = 0; j < aNbSteps; ++j)
      {
        const int aBase = aSide * (aNbSteps + 1) * (aNbSteps + 1);
        const int a = aBase + i * (aNbSteps + 1) + j, b = a + aNbSteps + 1;
        if (aSide == 0)
          aMesh->myElements.Append(NCollection_Vec4<int>(a, b, b + 1, a + 1));
        else
          aMesh->myElements.Append(NCollection_Vec4<int>(a, a + 1, b + 1, b));
      }
  ASSERT_GT(aMesh->myElements.Length(), 65536) << "more elements than one work item takes";
  quorvane::handle<Poly_Triangulation> aPlain = new Poly_Triangulation(aMesh->myPositions.Length(), aMesh->myElements.Length() * 2, false);
  for (int anIter = 0; anIter < aMesh->myPositions.Length(); ++anIter)
  {
    const NCollection_Vec3<float>& aPos = aMesh->myPositions.Value(anIter);
    aPlain->SetNode(anIter + 1, gp_Pnt(aPos.x(), aPos.y(), aPos.z()));
  }
  for (int anIter = 0; anIter < aMesh->myElements.Length(); ++anIter)
  {
    const NCollection_Vec4<int>& q = aMesh->myElements.Value(anIter);
    aPlain->SetTriangle(2 * anIter + 1, Poly_Triangle(q[0] + 1, q[1] + 1, q[2] + 1));
    aPlain->SetTriangle(2 * anIter + 2, Poly_Triangle(q[0] + 1, q[2] + 1, q[3] + 1));
  }
  aMesh->UpdateBoundingBoxProxy();
  const TDF_Label aPart = AddPart(MeshData_Data::MakeFace(aMesh), "Pillow");
  Present();

  BRepGProp_MeshProps aVolume(BRepGProp_MeshProps::Vinert), anArea(BRepGProp_MeshProps::Sinert);
  const gp_Pnt anApex(aPlain->Node(1));
  aVolume.SetLocation(anApex);
  anArea.SetLocation(anApex);
  aVolume.Perform(aPlain, TopLoc_Location(), TopAbs_FORWARD);
  anArea.Perform(aPlain, TopLoc_Location(), TopAbs_FORWARD);
  ASSERT_GT(aVolume.Mass(), 0.5);
  const QStringList aLines = Section(CmdShapeProperties::Section_BasicComputed, {aPart});
  EXPECT_EQ(Value(aLines, "Volume"), CmdFormat::Volume(aVolume.Mass()));
  EXPECT_EQ(Value(aLines, "Area"), CmdFormat::Area(anArea.Mass()));
  const gp_Pnt aCentre = aVolume.CentreOfMass();
  EXPECT_EQ(Value(aLines, "Centroid"), CmdFormat::XYZ(aCentre.X(), aCentre.Y(), aCentre.Z()));
  // the same digits on every run, whatever the threads did
  for (int aRun = 0; aRun < 3; ++aRun)
    EXPECT_EQ(Section(CmdShapeProperties::Section_BasicComputed, {aPart}), aLines);
}

// Statistics: distinct entities per kind, mesh counts, tolerances and boxes.
TEST_F(CmdShapePropertiesTest, StatisticsCountEntitiesMeshesAndBoxes)
{
  const TopoDS_Shape aBox = BRepPrimAPI_MakeBox(10.0, 20.0, 30.0).Shape();
  const TDF_Label anUnmeshed = AddPart(aBox, "Unmeshed");
  const TopoDS_Shape aMeshedBox = BRepPrimAPI_MakeBox(10.0, 20.0, 30.0).Shape();
  BRepMesh_IncrementalMesh(aMeshedBox, 0.1);
  const TDF_Label aMeshedProduct = AddPart(aMeshedBox, "Meshed");
  const TDF_Label aTwice = ShapeTool()->NewShape();
  const TDF_Label aMeshed = ShapeTool()->AddComponent(aTwice, aMeshedProduct, Translation(100.0, 0.0, 0.0));
  ShapeTool()->AddComponent(aTwice, aMeshedProduct, Translation(200.0, 0.0, 0.0));
  const TDF_Label aMeshPart = AddPart(MeshData_Data::MakeFace(cubeMesh()), "MeshCube");
  quorvane::handle<MeshData_VolumeData> aVolumeMesh = new MeshData_VolumeData();
  for (const NCollection_Vec3<float>& aPos : {NCollection_Vec3<float>(0, 0, 0), NCollection_Vec3<float>(1, 0, 0),
                                              NCollection_Vec3<float>(0, 1, 0), NCollection_Vec3<float>(0, 0, 1)})
    aVolumeMesh->myPositions.Append(aPos);
  MeshData_VolumeData::VolumeElementT<4> aTetra;
  for (int aNode = 0; aNode < 4; ++aNode)
    aTetra.Nodes[aNode] = aNode;
  aVolumeMesh->AddTetrahedron(aTetra);
  aVolumeMesh->UpdateBoundingBoxProxy();
  const TDF_Label aVolumePart = AddPart(MeshData_Data::MakeFace(aVolumeMesh), "Tetra");
  const TDF_Label aPlane = AddPart(BRepBuilderAPI_MakeFace(gp_Pln(gp::XOY())).Face(), "Plane");
  ShapeTool()->UpdateAssemblies();
  Present();

  const QStringList aBoxLines = Section(CmdShapeProperties::Section_Statistics, {anUnmeshed});
  QStringList aHead = {"Parts=1", "<b><i>Shape Types</i></b>=", "Vertex=8", "Edge=12", "Wire=6", "Face=6", "Shell=1",
                       "Solid=1", "Total=34", "<b><i>Mesh</i></b>="};
  EXPECT_EQ(aBoxLines.mid(0, aHead.size()), aHead);
  EXPECT_EQ(Value(aBoxLines, "NULL triangulations"), "6");
  EXPECT_EQ(Value(aBoxLines, "Nodes"), "-");
  EXPECT_EQ(Value(aBoxLines, "Max"), "10 mm, 20 mm, 30 mm");
  EXPECT_EQ(Value(aBoxLines, "Min"), "-1e-07 mm, -1e-07 mm, -1e-07 mm") << "widened by the tolerance";
  EXPECT_NE(Value(aBoxLines, "Max. tolerance"), "-");

  const QStringList aMeshedLines = Section(CmdShapeProperties::Section_Statistics, {aMeshed});
  EXPECT_NE(Value(aMeshedLines, "Triangles"), "-");
  EXPECT_NE(Value(aMeshedLines, "Max. deflection"), "-");
  EXPECT_EQ(Value(aMeshedLines, "NULL triangulations"), "-");

  const QStringList aTwiceLines = Section(CmdShapeProperties::Section_Statistics, {aTwice});
  EXPECT_EQ(Value(aTwiceLines, "Parts"), "2");
  EXPECT_EQ(Value(aTwiceLines, "Solid"), "1") << "a part placed twice is one entity";
  EXPECT_EQ(Value(aTwiceLines, "Compound"), "1");
  EXPECT_EQ(Value(aTwiceLines, "Total"), "35");

  const QStringList aMeshLines = Section(CmdShapeProperties::Section_Statistics, {aMeshPart});
  EXPECT_EQ(Value(aMeshLines, "Nodes"), "8");
  EXPECT_EQ(Value(aMeshLines, "Quads"), "6");
  EXPECT_EQ(Value(aMeshLines, "Triangles"), "-");
  EXPECT_EQ(Value(aMeshLines, "Max. deflection"), "-");
  EXPECT_EQ(Value(Section(CmdShapeProperties::Section_Statistics, {aVolumePart}), "Tetrahedrons"), "1");

  const QStringList aTwoLines = Section(CmdShapeProperties::Section_Statistics, {aMeshPart, anUnmeshed});
  EXPECT_EQ(Value(aTwoLines, "Parts"), "2");
  EXPECT_EQ(Value(aTwoLines, "Face"), "7");

  const QStringList aPlaneLines = Section(CmdShapeProperties::Section_Statistics, {aPlane, aMeshPart});
  EXPECT_TRUE(aPlaneLines.contains("<b><i>Finite Box</i></b>=")) << aPlaneLines.join("\n").toStdString();
  EXPECT_TRUE(Value(aPlaneLines, "Min").contains("-inf")) << aPlaneLines.join("\n").toStdString();
  const int aFinite = int(aPlaneLines.indexOf("<b><i>Finite Box</i></b>="));
  EXPECT_EQ(Value(aPlaneLines.mid(aFinite), "Max"), "1 mm, 1 mm, 1 mm");

  int aResult = -1;
  EXPECT_EQ(Section(CmdShapeProperties::Section_Statistics, {}, &aResult), QStringList());
  EXPECT_EQ(aResult, 1);
}

// Materials: the selected node's own rows always, other materials and colours once each.
TEST_F(CmdShapePropertiesTest, MaterialsAndColoursOfTheSelection)
{
  const quorvane::handle<XCAFDoc_ColorTool> aColors = XCAFDoc_DocumentTool::ColorTool(Document()->Document()->Main());
  const quorvane::handle<XCAFDoc_VisMaterialTool> aMaterials =
    XCAFDoc_DocumentTool::VisMaterialTool(Document()->Document()->Main());
  const TDF_Label aRedPart = AddPart(MeshFace(), "RedPart");
  aColors->SetColor(aRedPart, Quantity_ColorRGBA(Quantity_Color(Quantity_NOC_RED)), XCAFDoc_ColorSurf);
  const TDF_Label aTop = ShapeTool()->NewShape();
  const TDF_Label anInstance = ShapeTool()->AddComponent(aTop, aRedPart, Translation(1.0, 0.0, 0.0));
  aColors->SetColor(anInstance, Quantity_ColorRGBA(Quantity_Color(Quantity_NOC_BLUE1)), XCAFDoc_ColorGen);

  quorvane::handle<XCAFDoc_VisMaterial> aSteel = new XCAFDoc_VisMaterial(), aNoName = new XCAFDoc_VisMaterial();
  XCAFDoc_VisMaterialCommon aCommon;
  aCommon.IsDefined = true;
  aCommon.DiffuseColor = Quantity_Color(Quantity_NOC_GRAY50);
  aSteel->SetCommonMaterial(aCommon);
  aNoName->SetCommonMaterial(aCommon);
  const TDF_Label aSteelLabel = aMaterials->AddMaterial(aSteel, "Steel");
  const TDF_Label aNoNameLabel = aMaterials->AddMaterial(aNoName, "");
  const TDF_Label aFree = AddPart(MeshFace(2.0f), "Free");
  aMaterials->SetShapeMaterial(aFree, aSteelLabel);
  const TDF_Label aGroup = ShapeTool()->NewShape();
  for (int anIter = 0; anIter < 10; ++anIter)
  {
    const TDF_Label aPart = AddPart(MeshFace(float(10 + anIter)), "Member");
    aMaterials->SetShapeMaterial(aPart, anIter % 2 == 0 ? aSteelLabel : aNoNameLabel);
    aColors->SetColor(aPart, Quantity_ColorRGBA(Quantity_Color(Quantity_NOC_GREEN)), XCAFDoc_ColorGen);
    ShapeTool()->AddComponent(aGroup, aPart, TopLoc_Location());
  }
  const TDF_Label aTwin1 = AddPart(MeshFace(30.0f), "Twin1"), aTwin2 = AddPart(MeshFace(32.0f), "Twin2");
  for (const TDF_Label& aTwin : {aTwin1, aTwin2})
    aColors->SetColor(aTwin, Quantity_ColorRGBA(Quantity_Color(Quantity_NOC_GREEN)), XCAFDoc_ColorGen);
  ShapeTool()->UpdateAssemblies();
  Present();

  const QString aRed = CmdFormat::RGBA(Quantity_ColorRGBA(Quantity_Color(Quantity_NOC_RED)));
  const QString aBlue = CmdFormat::RGBA(Quantity_ColorRGBA(Quantity_Color(Quantity_NOC_BLUE1)));
  EXPECT_EQ(Section(CmdShapeProperties::Section_Materials, {anInstance}),
            (QStringList{"Color (surface)=" + aRed, "Ins. Color=" + aBlue}));
  const QString aSteelText = "Steel [" + CmdFormat::RGBA(aSteel->BaseColor()) + "]";
  EXPECT_EQ(Section(CmdShapeProperties::Section_Materials, {aFree}), QStringList{"Ins. Material=" + aSteelText});

  const QStringList aGroupLines = Section(CmdShapeProperties::Section_Materials, {aGroup});
  EXPECT_EQ(aGroupLines.filter("Submaterial=").size(), 2) << aGroupLines.join("\n").toStdString();
  EXPECT_TRUE(aGroupLines.contains("Submaterial=<NONAME> [" + CmdFormat::RGBA(aNoName->BaseColor()) + "]"));
  EXPECT_EQ(aGroupLines.filter("Subcolor=").size(), 1);
  EXPECT_EQ(Section(CmdShapeProperties::Section_Materials, {aTwin1, aTwin2}),
            QStringList{"Subcolor=" + CmdFormat::RGBA(Quantity_ColorRGBA(Quantity_Color(Quantity_NOC_GREEN)))});
  EXPECT_TRUE(Section(CmdShapeProperties::Section_Materials, {aTop}).contains("Subcolor=" + aBlue));
}

// Quantities: up to four distinct values, else the range; NaN values are no values.
TEST_F(CmdShapePropertiesTest, QuantitiesShowValuesOrRanges)
{
  int aResult = -1;
  const TDF_Label aBare = AddPart(MeshFace(), "Bare");
  Present();
  EXPECT_TRUE(Section(CmdShapeProperties::Section_Quantities, {aBare}, &aResult).isEmpty());
  EXPECT_EQ(aResult, 1) << "the document carries no quantity";

  struct Case
  {
    const char* Name;
    std::vector<float> Values;
    const char* Expected;
  };
  const float aNaN = std::numeric_limits<float>::quiet_NaN();
  const Case aCases[] = {{"few", {1, 2, 2, 3}, "1, 2, 3"},
                         {"many", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, "[1, 10]"},
                         {"five", {5, 4, 3, 2, 1}, "[1, 5]"},
                         {"four", {0.1f, 0.5f, 0.1f, 0.3f, 0.2f}, "0.1, 0.5, 0.3, 0.2"},
                         {"nan", {aNaN, aNaN}, nullptr}};
  std::vector<quorvane::handle<MeshData_ScalarProperty>> aProps;
  for (const Case& aCase : aCases)
  {
    quorvane::handle<MeshData_ScalarProperty> aProp =
      CmdTest::makeProperty(aCase.Name, MeshData_Property::MappingType_Nodal, 0.0, 1.0);
    aProp->myValues.Clear();
    for (const float aValue : aCase.Values)
      aProp->myValues.Append(aValue);
    aProps.push_back(aProp);
  }
  CmdTest::addMeshWithProperties(*Document(), aProps);
  Present();
  const QStringList aLines = Section(CmdShapeProperties::Section_Quantities, {FreeShapes().Last()}, &aResult);
  EXPECT_EQ(aResult, 0);
  ASSERT_FALSE(aLines.isEmpty());
  EXPECT_EQ(aLines.first(), "<b><i>Nodal</i></b>=");
  for (const Case& aCase : aCases)
    EXPECT_EQ(Value(aLines, aCase.Name), aCase.Expected != nullptr ? QString(aCase.Expected) : QString("-"))
      << aCase.Name;
}

// The item runs a requested section after a frame, once per selection; the
// stored section is computed when read; a failing section is done with a row naming the failure.
TEST_F(CmdShapePropertiesTest, ItemRunsRequestedSectionsOncePerSelection)
{
  const TDF_Label aPart = AddPart(MeshFace(), "Part");
  XCAFDoc_Volume::Set(aPart, 5.0);
  const TDF_Label aFailing = AddPart(MeshFace(2.0f), "Failing");
  aFailing.AddAttribute(new FailingNamedData());
  Present();
  SelectRows({RowOf(aPart)});
  Zel().updateEmptySelection({RowOf(aPart)});

  QSignalSpy aChanged(&Zel(), &Zelvora::shapePropertiesChanged);
  // nothing chosen: a requested section has nothing to compute and is not run after every frame
  SelectRows({});
  Zel().setUpdateShapeProperties(Zelvora::ShapeProperties_Statistics, true);
  QMetaObject::invokeMethod(&Zel(), "afterRender", Qt::DirectConnection);
  EXPECT_EQ(aChanged.count(), 0);
  Zel().setUpdateShapeProperties(Zelvora::ShapeProperties_Statistics, false);
  SelectRows({RowOf(aPart)});
  EXPECT_FALSE(Zel().hasShapeProperties(Zelvora::ShapeProperties_Statistics));
  EXPECT_TRUE(Zel().hasShapeProperties(Zelvora::ShapeProperties_BasicValidation)) << "computed on read";
  Zel().setUpdateShapeProperties(Zelvora::ShapeProperties_Statistics, true);
  QMetaObject::invokeMethod(&Zel(), "afterRender", Qt::DirectConnection);
  EXPECT_EQ(aChanged.count(), 1);
  EXPECT_TRUE(Zel().hasShapeProperties(Zelvora::ShapeProperties_Statistics));
  EXPECT_EQ(Value(Lines(Zel().getShapeProperties(Zelvora::ShapeProperties_Statistics)), "Parts"), "1");
  QMetaObject::invokeMethod(&Zel(), "afterRender", Qt::DirectConnection);
  EXPECT_EQ(aChanged.count(), 1) << "done until the selection changes";

  // the stored section: read twice, computed once
  CmdShapeProperties* aStored = Zel().getShapePropertiesCmd(Zelvora::ShapeProperties_BasicValidation);
  EXPECT_FALSE(aStored->IsDone());
  EXPECT_EQ(Value(Lines(Zel().getShapeProperties(Zelvora::ShapeProperties_BasicValidation)), "Volume"),
            QString("5 mm") + QChar(0x00B3));
  EXPECT_TRUE(aStored->IsDone());
  aStored->Result().append({"marker", ""});
  EXPECT_TRUE(Zel().getShapeProperties(Zelvora::ShapeProperties_BasicValidation).contains("marker"));

  // a new selection: every section runs again
  SelectRows({RowOf(aFailing)});
  Zel().updateEmptySelection({RowOf(aFailing)});
  EXPECT_FALSE(aStored->IsDone());
  EXPECT_FALSE(Zel().hasShapeProperties(Zelvora::ShapeProperties_Statistics));
  Zel().setUpdateShapeProperties(Zelvora::ShapeProperties_Metadata, true);
  QMetaObject::invokeMethod(&Zel(), "afterRender", Qt::DirectConnection);
  const QStringList aFailed = Lines(Zel().getShapeProperties(Zelvora::ShapeProperties_Metadata));
  EXPECT_EQ(Value(aFailed, "Failed"), "the deferred data are lost");
  EXPECT_TRUE(Zel().hasShapeProperties(Zelvora::ShapeProperties_Metadata));
  const int aRuns = aChanged.count();
  QMetaObject::invokeMethod(&Zel(), "afterRender", Qt::DirectConnection);
  EXPECT_EQ(aChanged.count(), aRuns) << "a failed section is not run on every frame";
}

TEST(CmdShapeProperties, NbLeavesAndFloatFormat)
{
  TreeItem* aRoot = TreeItem::createEmptyRoot();
  TreeItem* anAssembly = new TreeItem("A", "A", "0:1:1:1", new TCollection_HAsciiString("0:1:1:1"), aRoot);
  new TreeItem("P", "P", "0:1:1:2", new TCollection_HAsciiString("0:1:1:1/0:1:1:2"), anAssembly);
  TreeItem* aSub = new TreeItem("S", "S", "0:1:1:3", new TCollection_HAsciiString("0:1:1:1/0:1:1:3"), anAssembly);
  for (int anIter = 0; anIter < 3; ++anIter)
    new TreeItem("L", "L", "0:1:1:4", new TCollection_HAsciiString("0:1:1:1/0:1:1:3/0:1:1:4"), aSub);
  EXPECT_EQ(anAssembly->NbLeaves(), 4);
  EXPECT_EQ(aSub->Children.first()->NbLeaves(), 1);
  delete aRoot;
  EXPECT_EQ(CmdFormat::Float(100000), "100000");
  EXPECT_EQ(CmdFormat::Float(1000000), "1e+06");
  EXPECT_EQ(CmdFormat::Float(0.5), "0.5");
  EXPECT_EQ(CmdFormat::Float(1e-7), "1e-07");
}

namespace
{
  //! The number a value text starts with ("355878 mm³" gives 355878); NaN when none.
  double leadingNumber(const QString& theText)
  {
    bool isNumber = false;
    const double aValue = theText.section(' ', 0, 0).remove(',').toDouble(&isNumber);
    return isNumber ? aValue : std::numeric_limits<double>::quiet_NaN();
  }

  //! The three numbers of a point text "x mm, y mm, z mm".
  gp_XYZ pointOf(const QString& theText)
  {
    const QStringList aParts = theText.split(", ");
    return aParts.size() == 3 ? gp_XYZ(leadingNumber(aParts[0]), leadingNumber(aParts[1]), leadingNumber(aParts[2]))
                              : gp_XYZ(std::nan(""), 0.0, 0.0);
  }

  //! The JSON chunk of a GLB and where its binary chunk's data start; an empty object when unreadable.
  std::pair<QJsonObject, long long> glbJson(const QString& thePath)
  {
    QFile aFile(thePath);
    if (!aFile.open(QIODevice::ReadOnly))
      return {QJsonObject(), -1};
    const QByteArray aBytes = aFile.readAll();
    const quint32 aJsonLength = aBytes.size() >= 16 ? qFromLittleEndian<quint32>(aBytes.constData() + 12) : 0u;
    return {QJsonDocument::fromJson(aBytes.mid(20, int(aJsonLength))).object(), 20 + (long long)aJsonLength + 8};
  }

  //! Where a GLB keeps the bytes of a buffer view: the binary chunk's start plus the view's offset, and its length.
  std::pair<long long, long long> glbViewPlace(const QString& thePath, int theView)
  {
    const std::pair<QJsonObject, long long> aGlb = glbJson(thePath);
    const QJsonObject aView = aGlb.first["bufferViews"].toArray()[theView].toObject();
    return {aGlb.second + (long long)aView["byteOffset"].toDouble(), (long long)aView["byteLength"].toDouble()};
  }

  //! A glTF node's own transform as a 4x4 matrix, rows first: its "matrix" (columns first in the file), or
  //! translation * rotation * scale.
  using Matrix4 = std::array<double, 16>;
  Matrix4 multiply(const Matrix4& theLeft, const Matrix4& theRight)
  {
    Matrix4 aProduct{};
    for (int aRow = 0; aRow < 4; ++aRow)
      for (int aCol = 0; aCol < 4; ++aCol)
        for (int anIter = 0; anIter < 4; ++anIter)
          aProduct[aRow * 4 + aCol] += theLeft[aRow * 4 + anIter] * theRight[anIter * 4 + aCol];
    return aProduct;
  }
  Matrix4 nodeMatrix(const QJsonObject& theNode)
  {
    Matrix4 aResult{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const QJsonArray aMatrix = theNode["matrix"].toArray();
    if (aMatrix.size() == 16)
    {
      for (int anIter = 0; anIter < 16; ++anIter)
        aResult[(anIter % 4) * 4 + anIter / 4] = aMatrix[anIter].toDouble();
      return aResult;
    }
    const QJsonArray aMove = theNode["translation"].toArray(), aRot = theNode["rotation"].toArray(),
                     aScale = theNode["scale"].toArray();
    if (aRot.size() == 4)
    {
      const double x = aRot[0].toDouble(), y = aRot[1].toDouble(), z = aRot[2].toDouble(), w = aRot[3].toDouble();
      aResult = {1 - 2 * (y * y + z * z), 2 * (x * y - z * w),     2 * (x * z + y * w),     0,
                 2 * (x * y + z * w),     1 - 2 * (x * x + z * z), 2 * (y * z - x * w),     0,
                 2 * (x * z - y * w),     2 * (y * z + x * w),     1 - 2 * (x * x + y * y), 0,
                 0,                       0,                       0,                       1};
    }
    for (int aCol = 0; aCol < 3 && aScale.size() == 3; ++aCol)
      for (int aRow = 0; aRow < 3; ++aRow)
        aResult[aRow * 4 + aCol] *= aScale[aCol].toDouble();
    for (int aRow = 0; aRow < 3 && aMove.size() == 3; ++aRow)
      aResult[aRow * 4 + 3] = aMove[aRow].toDouble();
    return aResult;
  }
}

// Sections on real files read by the import road: the figures their makers state, or that an independent reading gives.
TEST_F(CmdShapePropertiesTest, SectionsOfSampleFiles)
{
  const auto aSelectAll = [this]() {
    QModelIndexList aTops;
    for (int aRow = 0; aRow < Tree().rowCount(QModelIndex()); ++aRow)
      aTops.append(Tree().index(aRow, 0, QModelIndex()));
    SelectRows(aTops);
  };
  const auto aRun = [this](CmdShapeProperties::Section theSection) {
    CmdShapeProperties* aCmd = Zel().getShapePropertiesCmd(Zelvora::ShapeProperties(theSection));
    aCmd->Perform();
    return Lines(aCmd->Result());
  };
  const auto aNear = [](const QString& theText, double theExpected, double theRelative) {
    const double aGot = leadingNumber(theText);
    return std::abs(aGot - theExpected) <= theRelative * std::abs(theExpected)
             ? ::testing::AssertionSuccess()
             : ::testing::AssertionFailure() << theText.toStdString() << " is not " << theExpected;
  };

  struct MassCase
  {
    const char* File;
    double Volume, Area, Relative;
  };
  const MassCase aMassCases[] = {{"step/sg1-c5-214.stp", 355877.882829, 46607.8737273, 1.0e-4},
                                 {"step/nist_ctc_03_asme1_ap242-e2.stp", 332122.9076263, 354787.650175344, 1.0e-4},
                                 {"stl/20mm-xyz-cube.stl", 7938.68, 2499.02, 1.0e-5},
                                 {"stl/angle_block.STL", 1.14552, 9.38734, 1.0e-5},
                                 {"ply/cube.ply", 1.0, 6.0, 1.0e-9},
                                 {"off/Cube.off", 1.0, 6.0, 1.0e-9}};
  for (const MassCase& aCase : aMassCases)
  {
    SCOPED_TRACE(aCase.File);
    ASSERT_TRUE(ImportSample(aCase.File));
    aSelectAll();
    const QStringList aLines = aRun(CmdShapeProperties::Section_BasicComputed);
    EXPECT_TRUE(aNear(Value(aLines, "Volume"), aCase.Volume, aCase.Relative));
    EXPECT_TRUE(aNear(Value(aLines, "Area"), aCase.Area, aCase.Relative));
    const QStringList aStats = aRun(CmdShapeProperties::Section_Statistics);
    // centroids are compared against the diagonal of the box the statistics show
    const double aDiagonal = (pointOf(Value(aStats, "Max")) - pointOf(Value(aStats, "Min"))).Modulus();
    ASSERT_GT(aDiagonal, 0.0) << aStats.join("\n").toStdString();
    if (QString(aCase.File).startsWith("step/sg1"))
    {
      // the file's geometric validation properties: stored, and equal to what the shape gives
      const gp_XYZ aFileCentroid(3.59833696299e-15, -1.00232085006e-14, -15.1684663878);
      EXPECT_TRUE(DocumentTest::SameXYZ(aFileCentroid, pointOf(Value(aLines, "Centroid")), 1.0e-4 * aDiagonal));
      const QStringList aStored = aRun(CmdShapeProperties::Section_BasicValidation);
      EXPECT_TRUE(aNear(Value(aStored, "Volume"), 355877.882829, 1.0e-5)) << "as the file stores it";
      EXPECT_TRUE(aNear(Value(aStored, "Area"), 46607.8737273, 1.0e-5)) << "as the file stores it";
      EXPECT_TRUE(DocumentTest::SameXYZ(aFileCentroid, pointOf(Value(aStored, "Centroid")), 1.0e-5 * aDiagonal))
        << aStored.join("\n").toStdString();
    }
    else if (QString(aCase.File).endsWith(".ply") || QString(aCase.File).endsWith(".off"))
    {
      const gp_XYZ aCentroid = QString(aCase.File).endsWith(".ply") ? gp_XYZ(0.5, 0.5, 0.5) : gp_XYZ(0.0, 0.0, 0.0);
      EXPECT_TRUE(DocumentTest::SameXYZ(aCentroid, pointOf(Value(aLines, "Centroid")), 1.0e-9));
      EXPECT_EQ(Value(aStats, "Quads"), "6");
    }
    else if (QString(aCase.File).contains("20mm"))
    {
      // area and centroid as an independent script sums the file's triangles
      const std::string aScript =
        (std::filesystem::path(ZELVORA_TEST_DATA).parent_path() / "commands" / "stl_mass.py").string();
      std::istringstream aSums(
        MeshFormatTest::RunCommand("python3 '" + aScript + "' '" + CmdApp::Sample(aCase.File).toStdString() + "'"));
      double aVolume = 0.0, anArea = 0.0, aX = 0.0, aY = 0.0, aZ = 0.0;
      ASSERT_TRUE(bool(aSums >> aVolume >> anArea >> aX >> aY >> aZ)) << "the summing script failed";
      EXPECT_TRUE(aNear(Value(aLines, "Area"), anArea, 1.0e-5));
      EXPECT_TRUE(DocumentTest::SameXYZ(gp_XYZ(aX, aY, aZ), pointOf(Value(aLines, "Centroid")), 1.0e-5 * aDiagonal))
        << Value(aLines, "Centroid").toStdString();
      EXPECT_EQ(Value(aStats, "Parts"), "1");
      EXPECT_EQ(Value(aStats, "Face"), "1");
      EXPECT_EQ(Value(aStats, "Triangles"), "260");
      EXPECT_TRUE(aStats.filter(QRegularExpression("^Max\\. deflection=")).isEmpty()) << "a read mesh has no deflection";
    }
  }

  // the texture kept inside the GLB: the container, the place and length of its image, its format
  ASSERT_TRUE(ImportSample("gltf/Duck.glb"));
  aSelectAll();
  const std::pair<long long, long long> aPlace = glbViewPlace(CmdApp::Sample("gltf/Duck.glb"), 3);
  EXPECT_EQ(aPlace.second, 16302);
  const QStringList aTextures = aRun(CmdShapeProperties::Section_Materials).filter("Texture=");
  ASSERT_EQ(aTextures.size(), 1);
  EXPECT_TRUE(aTextures.first().startsWith(QString("Texture=Duck.glb;%1,%2;png").arg(aPlace.first).arg(aPlace.second)))
    << aTextures.first().toStdString();

  // the nodal and elemental views of a Gmsh file
  ASSERT_TRUE(ImportSample("msh/view5_v20_nodedata_elementdata.msh"));
  aSelectAll();
  const QStringList aQuantities = aRun(CmdShapeProperties::Section_Quantities);
  // the values of each time step, in the order the reader's nodes give them (it numbers nodes as elements use them)
  QStringList aNodal;
  for (const QString& aLine : aQuantities.mid(1, 3))
  {
    QStringList aValues = aLine.section('=', 1).split(", ");
    aValues.sort();
    aNodal.append(aLine.section('=', 0, 0) + "=" + aValues.join(", "));
  }
  aNodal.sort();
  EXPECT_EQ(aQuantities.first(), "<b><i>Nodal</i></b>=");
  EXPECT_EQ(aNodal, (QStringList{"Nodal scalar map=0, 0.1, 0.5", "Nodal scalar map=0, 0.3",
                                 "Nodal scalar map=0, 0.3, 0.5"}))
    << aQuantities.join("\n").toStdString();
  EXPECT_TRUE(aQuantities.contains("<b><i>Elemental</i></b>="));
  EXPECT_EQ(aQuantities.filter("Element 1 vector=").size(), 2) << aQuantities.join("\n").toStdString();
  EXPECT_EQ(aQuantities.size(), 7) << aQuantities.join("\n").toStdString();
}

// Location of nested glTF nodes: each tree row, in the file's order, shows the transforms of the JSON nodes on its
// path composed, turned from Y up to Z up and scaled from metres to millimetres as the reader converts the file.
TEST_F(CmdShapePropertiesTest, LocationOfNestedGlbNodes)
{
  const QString aPath = CmdApp::Sample("gltf/2CylinderEngine.glb");
  const QJsonObject aJson = glbJson(aPath).first;
  const QJsonArray aNodes = aJson["nodes"].toArray();
  ASSERT_EQ(aNodes.size(), 82);
  ASSERT_TRUE(ImportSample("gltf/2CylinderEngine.glb"));

  // x' = x, y' = -z, z' = y
  const Matrix4 aToZUp{1, 0, 0, 0, 0, 0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1};
  const Matrix4 aFromZUp{1, 0, 0, 0, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1};
  int aNbChecked = 0, aNbNested = 0;
  std::function<void(const QJsonArray&, const QModelIndex&, const Matrix4&, int)> aWalk =
    [&](const QJsonArray& theChildren, const QModelIndex& theParent, const Matrix4& theParentMatrix, int theDepth) {
      ASSERT_EQ(Tree().rowCount(theParent), theChildren.size());
      for (int aRow = 0; aRow < theChildren.size(); ++aRow)
      {
        const QJsonObject aNode = aNodes[theChildren[aRow].toInt()].toObject();
        const Matrix4 aPlace = multiply(theParentMatrix, nodeMatrix(aNode));
        const Matrix4 aConverted = multiply(multiply(aToZUp, aPlace), aFromZUp);
        const QModelIndex anIndex = Tree().index(aRow, 0, theParent);
        SelectRows({anIndex});
        CmdShapeProperties* aCmd = Zel().getShapePropertiesCmd(Zelvora::ShapeProperties(CmdShapeProperties::Section_Location));
        aCmd->Perform();
        const QStringList aLines = Lines(aCmd->Result());
        SCOPED_TRACE(QString("node %1: %2").arg(theChildren[aRow].toInt()).arg(aLines.join("; ")).toStdString());

        const gp_XYZ anExpectedMove = gp_XYZ(aConverted[3], aConverted[7], aConverted[11]) * 1000.0;
        const QString aMoveText = Value(aLines, "Translation");
        const gp_XYZ aMove = aMoveText == "-" ? gp_XYZ() : pointOf(aMoveText);
        EXPECT_LE((aMove - anExpectedMove).Modulus(), 1.0e-5 * anExpectedMove.Modulus() + 1.0e-3);

        gp_Mat aRotation;
        for (int aCol = 1; aCol <= 3; ++aCol)
        {
          const gp_XYZ aColumn(aConverted[aCol - 1], aConverted[4 + aCol - 1], aConverted[8 + aCol - 1]);
          aRotation.SetCol(aCol, aColumn / aColumn.Modulus());
        }
        const gp_Quaternion anExpectedRot(aRotation);
        const QString aRotText = Value(aLines, "Rotation");
        const QStringList aParts = aRotText.split(", ");
        const gp_Quaternion aRot = aRotText == "-" || aParts.size() != 4
                                     ? gp_Quaternion()
                                     : gp_Quaternion(aParts[0].toDouble(), aParts[1].toDouble(), aParts[2].toDouble(),
                                                     aParts[3].toDouble());
        // q and -q are one rotation
        const double aDot = aRot.X() * anExpectedRot.X() + aRot.Y() * anExpectedRot.Y() + aRot.Z() * anExpectedRot.Z()
                            + aRot.W() * anExpectedRot.W();
        EXPECT_NEAR(std::abs(aDot), 1.0, 1.0e-5);
        ++aNbChecked;
        aNbNested += theDepth >= 2 ? 1 : 0;
        aWalk(aNode["children"].toArray(), anIndex, aPlace, theDepth + 1);
      }
    };
  const int aScene = aJson["scene"].toInt();
  aWalk(aJson["scenes"].toArray()[aScene].toObject()["nodes"].toArray(), QModelIndex(),
        Matrix4{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, 0);
  EXPECT_EQ(aNbChecked, aNodes.size());
  EXPECT_GT(aNbNested, 40);
}
