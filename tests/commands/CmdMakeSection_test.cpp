// The transverse section of a plate-and-stiffener structure: a Gmsh fixture
// made by tests/data/section/make_plate_structure.py (its docstring says
// what a section at X = 15000 predicts) read by the import road with its
// sub-meshes split into parts, cut by the command on the real item.

#include "CmdAppFixture.h"

#include <CmdMakeSection.h>
#include <Interface_Static.hxx>
#include <PmiController.h>
#include <MeasureTool.h>
#include <PmiTempAnnotation.h>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRep_Builder.hxx>
#include <STEPControl_Writer.hxx>
#include <CafLabel.h>
#include <Geom_Plane.hxx>
#include <Graphic3d_Camera.hxx>
#include <MeshData_Data.h>
#include <TopoDS_Compound.hxx>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <sstream>

namespace
{
  class CmdMakeSectionTest : public CmdAppFixture
  {
  protected:
    void SetUp() override
    {
      CmdAppFixture::SetUp();
      mySplit = Interface_Static::IVal("read.gmsh.splitsubmeshes");
      Interface_Static::SetIVal("read.gmsh.splitsubmeshes", 1);
    }
    void TearDown() override
    {
      Interface_Static::SetIVal("read.gmsh.splitsubmeshes", mySplit);
      if (!Zel().Pmi().IsNull())
        PmiTempAnnotation::ClearTemporary(*Zel().Pmi(), Context());
      CmdAppFixture::TearDown();
    }

    bool ImportStructure()
    {
      return Import(QString::fromUtf8(ZELVORA_TEST_DATA) + "/section/plate_structure.msh");
    }

    //! Runs a section at X = 15000; the command for its class sets.
    quorvane::handle<CmdMakeSection> Cut(int& theResult)
    {
      quorvane::handle<CmdMakeSection> aCmd =
        new CmdMakeSection(&AppItem(), gp_Pln(gp_Pnt(15000.0, 0.0, 0.0), gp::DX()));
      theResult = aCmd->Perform();
      return aCmd;
    }

    //! Imports the file, clears the labels of earlier runs and cuts at X = 15000; null when the import or the
    //! run fails.
    quorvane::handle<CmdMakeSection> CutFile(const QString& thePath)
    {
      if (thePath.isEmpty() || !Import(thePath))
        return quorvane::handle<CmdMakeSection>();
      if (!Zel().Pmi().IsNull())
        PmiTempAnnotation::ClearTemporary(*Zel().Pmi(), Context());
      int aResult = -1;
      const quorvane::handle<CmdMakeSection> aCmd = Cut(aResult);
      return aResult == 0 ? aCmd : quorvane::handle<CmdMakeSection>();
    }

    //! The texts of the temporary presentations, each with its count.
    std::multiset<std::string> Texts() const
    {
      std::multiset<std::string> aTexts;
      for (PmiController::ObjectSet::Iterator anIter(myItemPmi()->myTempPresentations); anIter.More(); anIter.Next())
      {
        const quorvane::handle<PmiTempAnnotation> aPrs = quorvane::handle<PmiTempAnnotation>::DownCast(anIter.Value());
        if (!aPrs.IsNull())
          aTexts.insert(aPrs->Text().ToCString());
      }
      return aTexts;
    }

    //! The first temporary annotation with theText; null when none.
    quorvane::handle<PmiTempAnnotation> Find(const char* theText) const
    {
      for (PmiController::ObjectSet::Iterator anIter(myItemPmi()->myTempPresentations); anIter.More(); anIter.Next())
      {
        const quorvane::handle<PmiTempAnnotation> aPrs = quorvane::handle<PmiTempAnnotation>::DownCast(anIter.Value());
        if (!aPrs.IsNull() && aPrs->Text().IsEqual(theText))
          return aPrs;
      }
      return quorvane::handle<PmiTempAnnotation>();
    }

    const quorvane::handle<PmiController>& myItemPmi() const { return const_cast<CmdMakeSectionTest*>(this)->Zel().Pmi(); }

    //! Names of the tree rows of the parts in theMap, in the map's order.
    template <class MapT>
    std::vector<std::string> Names(const MapT& theMap)
    {
      std::vector<std::string> aNames;
      for (typename MapT::Iterator anIter(theMap); anIter.More(); anIter.Next())
        aNames.push_back(myNames[anIter.Key().ToCString()]);
      return aNames;
    }

    //! Maps each part's path id to its name in the fixture (by element tag order).
    void NameParts()
    {
      static const char* THE_NAMES[] = {"bottom", "left side", "right side", "left bulkhead", "right bulkhead",
                                        "centre girder", "bottom bar left", "bottom bar right", "angle bar", "T bar",
                                        "upper left stringer", "lower left stringer", "right stringer",
                                        "transverse bulkhead", "short bar"};
      const std::vector<quorvane::handle<CafShapeOwner>> anOwners = Owners();
      ASSERT_EQ(anOwners.size(), 15u);
      // every part is one quadrangle or two: its box tells which it is
      for (const quorvane::handle<CafShapeOwner>& anOwner : anOwners)
      {
        const Bnd_Box& aBox = anOwner->BndBox();
        const gp_Pnt aMin = aBox.CornerMin(), aMax = aBox.CornerMax();
        int aFound = -1;
        for (int anIndex = 0; anIndex < 15 && aFound < 0; ++anIndex)
        {
          if (myBoxes[anIndex].first.IsEqual(aMin, 1.0) && myBoxes[anIndex].second.IsEqual(aMax, 1.0))
            aFound = anIndex;
        }
        ASSERT_GE(aFound, 0) << "a part of unknown box";
        myNames[anOwner->Label()->Id->String().ToCString()] = THE_NAMES[aFound];
      }
    }

    std::map<std::string, std::string> myNames;
    const std::vector<std::pair<gp_Pnt, gp_Pnt>> myBoxes = {
      {gp_Pnt(0, -10000, 0), gp_Pnt(30000, 10000, 0)},       {gp_Pnt(0, -10000, 0), gp_Pnt(30000, -10000, 15000)},
      {gp_Pnt(0, 10000, 0), gp_Pnt(30000, 10000, 15000)},    {gp_Pnt(0, -8500, 0), gp_Pnt(30000, -8500, 15000)},
      {gp_Pnt(0, 8500, 0), gp_Pnt(30000, 8500, 15000)},      {gp_Pnt(0, 0, 0), gp_Pnt(30000, 0, 2000)},
      {gp_Pnt(0, -3000, 0), gp_Pnt(30000, -3000, 200)},      {gp_Pnt(0, 3000, 0), gp_Pnt(30000, 3000, 200)},
      {gp_Pnt(0, -10000, 4900), gp_Pnt(30000, -9800, 5000)}, {gp_Pnt(0, 9800, 4950), gp_Pnt(30000, 10000, 5050)},
      {gp_Pnt(0, -10000, 10000), gp_Pnt(30000, -7000, 10000)}, {gp_Pnt(0, -10000, 6000), gp_Pnt(30000, -7000, 6000)},
      {gp_Pnt(0, 7000, 8000), gp_Pnt(30000, 10000, 8000)},   {gp_Pnt(15050, -10000, 0), gp_Pnt(15050, 10000, 15000)},
      {gp_Pnt(0, -5000, 0), gp_Pnt(3000, -5000, 200)}};
    int mySplit = 0;
  };
} // namespace

TEST_F(CmdMakeSectionTest, PlateStructureIsClassifiedAndLabelledAsBuilt)
{
  ASSERT_TRUE(ImportStructure());
  NameParts();
  const quorvane::handle<Graphic3d_Camera> aCamera = View()->Camera();
  const gp_Pnt anEye = aCamera->Eye();
  QSignalSpy aSelected(&Zel(), SIGNAL(objectsSelected(QModelIndexList)));

  int aResult = -1;
  const quorvane::handle<CmdMakeSection> aCmd = Cut(aResult);
  ASSERT_EQ(aResult, 0);
  const CmdMakeSection::Classes& aSets = aCmd->LastClasses();
  typedef std::vector<std::string> Names_t;
  EXPECT_EQ(Names(aSets.BottomPlates), Names_t({"bottom"}));
  const std::set<std::string> aPlates = {"left side", "right side", "left bulkhead", "right bulkhead", "centre girder"};
  const Names_t aPlateNames = Names(aSets.Plates);
  EXPECT_EQ(std::set<std::string>(aPlateNames.begin(), aPlateNames.end()), aPlates);
  const Names_t anInnerNames = Names(aSets.InnerPlates);
  EXPECT_EQ(std::set<std::string>(anInnerNames.begin(), anInnerNames.end()),
            std::set<std::string>({"left side", "right side", "left bulkhead", "right bulkhead"}));
  const Names_t aStiffenerNames = Names(aSets.Stiffeners);
  EXPECT_EQ(std::set<std::string>(aStiffenerNames.begin(), aStiffenerNames.end()),
            std::set<std::string>({"bottom bar left", "bottom bar right", "angle bar", "T bar"}));
  const Names_t aBottomNames = Names(aSets.BottomStiffeners);
  EXPECT_EQ(std::set<std::string>(aBottomNames.begin(), aBottomNames.end()),
            std::set<std::string>({"bottom bar left", "bottom bar right"}));
  const Names_t aLeftNames = Names(aSets.LeftStringers);
  EXPECT_EQ(std::set<std::string>(aLeftNames.begin(), aLeftNames.end()),
            std::set<std::string>({"upper left stringer", "lower left stringer"}));
  EXPECT_EQ(Names(aSets.RightStringers), Names_t({"right stringer"}));

  // every label the construction predicts
  const std::multiset<std::string> aTexts = Texts();
  const std::multiset<std::string> anExpected = {
    "1500", "1500",                                  // plate spacings
    "20000 x12",                                     // the bottom plate's breadth and thickness
    "#1", "#1", "#2", "#3",                          // stiffener numbers
    "#1: 200 x 10 FB\n#2: 200 x 10 + 100 x 12 ABS\n#3: 200 x 10 + 100 x 12 T\n", // legend
    "6000",                                          // bottom stiffener spacing
    "#1 STR.\n10000 A/B", "#2 STR.\n6000 A/B",     // left stringers, highest first
    "#1 STR.\n8000 A/B",                             // the right one numbers from 1 again
    "BASE LINE", "BASE LINE", "UPP. DECK", "UPP. DECK", "CL",
    "10000\nOFF CL", "10000\nOFF CL", "8500\nOFF CL", "8500\nOFF CL"};
  EXPECT_EQ(aTexts, anExpected);

  // placements of the Part's table, at the plane's X
  const quorvane::handle<PmiTempAnnotation> aLegend = Find(anExpected.find("#1: 200 x 10 FB\n#2: 200 x 10 + 100 x 12 ABS\n#3: 200 x 10 + 100 x 12 T\n")->c_str());
  ASSERT_FALSE(aLegend.IsNull());
  EXPECT_TRUE(aLegend->Anchor().IsEqual(gp_Pnt(15000, -16000, 15000), 1.0));
  EXPECT_EQ(aLegend->HorizontalAlignment(), Graphic3d_HTA_RIGHT);
  EXPECT_EQ(aLegend->VerticalAlignment(), Graphic3d_VTA_TOP);
  const quorvane::handle<PmiTempAnnotation> aCentre = Find("CL");
  ASSERT_FALSE(aCentre.IsNull());
  EXPECT_TRUE(aCentre->TextPosition().IsEqual(gp_Pnt(15000, 1000, 16000), 1.0));
  const quorvane::handle<PmiTempAnnotation> aBreadth = Find("20000 x12");
  ASSERT_FALSE(aBreadth.IsNull());
  EXPECT_NEAR(aBreadth->Anchor().Distance(aBreadth->Point2()), 20000.0, 1.0);
  EXPECT_TRUE(aBreadth->TextPosition().IsEqual(gp_Pnt(15000, 0, -2000), 1.0));

  // the section drawing, the inner plates selected and told, the camera back
  ASSERT_EQ(myItemPmi()->myTempObjects.Extent(), 1);
  EXPECT_TRUE(Context()->IsDisplayed(myItemPmi()->myTempObjects(1)));
  EXPECT_EQ(Context()->NbSelected(), 4);
  ASSERT_EQ(aSelected.count(), 1);
  const QModelIndexList aTold = aSelected.first().first().value<QModelIndexList>();
  EXPECT_EQ(aTold.size(), 4);
  for (const QModelIndex& anIndex : aTold)
    EXPECT_TRUE(anIndex.isValid());
  EXPECT_EQ(View()->Camera(), aCamera);
  EXPECT_TRUE(View()->Camera()->Eye().IsEqual(anEye, 1.0e-9));

  // a second run makes the same labels again beside the first ones
  const quorvane::handle<CmdMakeSection> aSecond = Cut(aResult);
  ASSERT_EQ(aResult, 0);
  std::multiset<std::string> aTwice = anExpected;
  aTwice.insert(anExpected.begin(), anExpected.end());
  EXPECT_EQ(Texts(), aTwice);
  EXPECT_EQ(View()->Camera(), aCamera);

  // clearing removes every temporary presentation from the view
  const quorvane::handle<AIS_InteractiveObject> aDrawing = myItemPmi()->myTempObjects(1);
  EXPECT_TRUE(PmiTempAnnotation::ClearTemporary(*Zel().Pmi(), Context()));
  EXPECT_FALSE(Context()->IsDisplayed(aDrawing));
  EXPECT_TRUE(myItemPmi()->myTempPresentations.IsEmpty());
}

TEST_F(CmdMakeSectionTest, EmptyViewDoesNothing)
{
  int aResult = -1;
  Cut(aResult);
  EXPECT_EQ(aResult, 1);
  EXPECT_TRUE(myItemPmi()->myTempPresentations.IsEmpty());
  EXPECT_TRUE(myItemPmi()->myTempObjects.IsEmpty());
}

namespace
{
  typedef std::array<gp_Pnt, 4> SectionQuad;

  //! A quadrangle of constant Y from theZ0 to theZ1, theX0 to theX1 along the structure.
  SectionQuad quadY(double theY, double theZ0, double theZ1, double theX0 = 0.0, double theX1 = 30000.0)
  {
    return {gp_Pnt(theX0, theY, theZ0), gp_Pnt(theX1, theY, theZ0), gp_Pnt(theX1, theY, theZ1), gp_Pnt(theX0, theY, theZ1)};
  }

  //! A quadrangle of constant Z from theY0 to theY1.
  SectionQuad quadZ(double theZ, double theY0, double theY1, double theX0 = 0.0, double theX1 = 30000.0)
  {
    return {gp_Pnt(theX0, theY0, theZ), gp_Pnt(theX1, theY0, theZ), gp_Pnt(theX1, theY1, theZ), gp_Pnt(theX0, theY1, theZ)};
  }

  //! A mesh face of the quadrangles, with the elemental "Thickness" 10 when asked.
  TopoDS_Face meshPart(const std::vector<SectionQuad>& theQuads, bool theWithThickness)
  {
    quorvane::handle<MeshData_Data> aMesh = new MeshData_Data(MeshData_Data::AllocStrategy_Dynamic, true);
    quorvane::handle<MeshData_ScalarProperty> aThickness =
      new MeshData_ScalarProperty("Thickness", MeshData_Property::MappingType_Elemental, 16);
    for (const SectionQuad& aQuad : theQuads)
    {
      const int aFirst = aMesh->myPositions.Length();
      for (const gp_Pnt& aCorner : aQuad)
        aMesh->myPositions.Append(NCollection_Vec3<float>(float(aCorner.X()), float(aCorner.Y()), float(aCorner.Z())));
      aMesh->myElements.Append(NCollection_Vec4<int>(aFirst, aFirst + 1, aFirst + 2, aFirst + 3));
      aThickness->myValues.Append(10.0f);
    }
    if (theWithThickness)
      aMesh->myElementalQuantities.Append(aThickness);
    aMesh->UpdateBoundingBoxProxy();
    return MeshData_Data::MakeFace(aMesh);
  }

  //! An owner of theShape as the import makes one, with a path id of its own.
  quorvane::handle<CafShapeOwner> partOwner(const TopoDS_Shape& theShape, const char* thePathId)
  {
    quorvane::handle<CafLabel> aLabel = new CafLabel();
    aLabel->Id = new TCollection_HAsciiString(thePathId);
    aLabel->DataSource = VelkPrsDataSource_Mesh;
    return new CafShapeOwner(aLabel, theShape, 6);
  }
}

// What each class test makes of one part, in a scene 20000 wide (Y -10000 to 10000) and 15000 high, cut at X = 15000.
TEST_F(CmdMakeSectionTest, ClassTestsOnSinglePartsAsTheRulesSay)
{
  const quorvane::handle<CmdMakeSection> aCmd =
    new CmdMakeSection(&AppItem(), gp_Pln(gp_Pnt(15000.0, 0.0, 0.0), gp::DX()));
  Bnd_Box aScene;
  aScene.Update(0.0, -10000.0, 0.0, 30000.0, 10000.0, 15000.0);
  // a flat bar leaning so that its cross-section spans theY across and theZ up
  const auto aLeaning = [](double theY, double theZ) {
    return std::vector<SectionQuad>{{gp_Pnt(0, -3000, 0), gp_Pnt(6000, -3000, 0), gp_Pnt(6000, -3000 + theY, theZ),
                                     gp_Pnt(0, -3000 + theY, theZ)}};
  };
  struct Case
  {
    const char* Name;
    std::vector<SectionQuad> Quads;
    bool BottomPlate, Plate, Inner, Stiffener, BottomStiffener, Left, Right;
  };
  const Case aCases[] = {
    {"plate on the centre plane", {quadY(0.0, 0.0, 2000.0)}, false, true, false, false, false, false, false},
    {"plate 1 off the centre plane", {quadY(1.0, 0.0, 2000.0)}, false, true, true, false, false, false, false},
    {"flat bar 4000 long", {quadY(-3000.0, 0.0, 200.0, 0.0, 4000.0)}, false, false, false, false, false, false, false},
    {"flat bar 6000 long", {quadY(-3000.0, 0.0, 200.0, 0.0, 6000.0)}, false, false, false, true, true, false, false},
    {"angle bar 3000 long",
     {quadZ(5000.0, -10000.0, -9800.0, 0.0, 3000.0), quadY(-9800.0, 4900.0, 5000.0, 0.0, 3000.0)},
     false, false, false, true, false, false, false},
    {"three normals",
     {quadZ(5000.0, -10000.0, -9800.0), quadY(-9800.0, 4900.0, 5000.0), quadZ(4900.0, -9800.0, -9700.0),
      quadY(-9700.0, 4800.0, 4900.0), quadY(-9750.0, 4800.0, 4900.0)},
     false, false, false, false, false, false, false},
    {"cross-section 600 x 400", aLeaning(600.0, 400.0), false, false, false, true, true, false, false},
    {"cross-section 600 x 600", aLeaning(600.0, 600.0), false, false, false, false, false, false, false},
    {"stringer 4400 from the left side", {quadZ(8000.0, -8600.0, -5600.0)}, false, false, false, false, false, true, false},
    {"stringer 4600 from the left side", {quadZ(8000.0, -8400.0, -5400.0)}, false, false, false, false, false, false, false},
    {"stringer 4400 from the right side", {quadZ(8000.0, 5600.0, 8600.0)}, false, false, false, false, false, false, true},
    {"bottom flat plate 900 wide", {quadZ(0.0, -450.0, 450.0, 0.0, 6000.0)}, true, false, false, true, true, false, false},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const quorvane::handle<CafShapeOwner> anOwner = partOwner(meshPart(aCase.Quads, true), "0:1:1:1");
    gp_Pln aPlane;
    EXPECT_EQ(aCmd->isBottomPlate(anOwner, aPlane), aCase.BottomPlate);
    EXPECT_EQ(aCmd->isPlate(anOwner, aPlane), aCase.Plate);
    EXPECT_EQ(aCmd->isInnerPlate(aScene, anOwner), aCase.Inner);
    EXPECT_EQ(aCmd->isStiffener(anOwner), aCase.Stiffener);
    EXPECT_EQ(aCmd->isBottomStiffener(anOwner), aCase.BottomStiffener);
    EXPECT_EQ(aCmd->isLeftStringer(aScene, anOwner, aPlane), aCase.Left);
    EXPECT_EQ(aCmd->isRightStringer(aScene, anOwner, aPlane), aCase.Right);
  }

  // a part of two faces is no stiffener, however small
  TopoDS_Compound aTwoFaces;
  BRep_Builder().MakeCompound(aTwoFaces);
  BRep_Builder().Add(aTwoFaces, meshPart({quadZ(5000.0, -10000.0, -9800.0)}, true));
  BRep_Builder().Add(aTwoFaces, meshPart({quadY(-9800.0, 4900.0, 5000.0)}, true));
  EXPECT_FALSE(aCmd->isStiffener(partOwner(aTwoFaces, "0:1:1:2")));

  // thicknesses come from the meshes' "Thickness" quantity only
  EXPECT_TRUE(CmdMakeSection::ownerThickness(partOwner(meshPart({quadY(-3000.0, 0.0, 200.0)}, false), "0:1:1:3")).IsEmpty());
  const NCollection_Vector<double> aTwo = CmdMakeSection::ownerThickness(
    partOwner(meshPart({quadZ(5000.0, -10000.0, -9800.0), quadY(-9800.0, 4900.0, 5000.0)}, true), "0:1:1:4"));
  ASSERT_EQ(aTwo.Length(), 2);
  EXPECT_DOUBLE_EQ(aTwo(0), 10.0);
}

// Profile kinds by the planes of a two-plate bar, and the size tolerance that makes two bars one catalogue entry.
TEST_F(CmdMakeSectionTest, StiffenerProfilesAndTheirSizeTolerance)
{
  const quorvane::handle<CmdMakeSection> aCmd =
    new CmdMakeSection(&AppItem(), gp_Pln(gp_Pnt(15000.0, 0.0, 0.0), gp::DX()));
  struct Case
  {
    const char* Name;
    std::vector<SectionQuad> Quads;
    double Size0, Size1;
    const char* Text;
  };
  const Case aCases[] = {
    {"flat bar", {quadY(-3000.0, 0.0, 200.0)}, 200.0, 10.0, "200 x 10 FB"},
    {"angle bar, unequal", {quadZ(5000.0, -10000.0, -9800.0), quadY(-9800.0, 4900.0, 5000.0)}, 200.0, 100.0,
     "200 x 10 + 100 x 10 ABS"},
    {"angle bar, equal", {quadZ(5000.0, -10000.0, -9850.0), quadY(-9850.0, 4850.0, 5000.0)}, 150.0, 150.0,
     "150 x 10 + 150 x 10 AB"},
    {"T bar", {quadZ(5000.0, 9800.0, 10000.0), quadY(9900.0, 4900.0, 5000.0)}, 200.0, 100.0,
     "200 x 10 + 100 x 10 T"},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const quorvane::handle<CafShapeOwner> anOwner = partOwner(meshPart(aCase.Quads, true), "0:1:1:1");
    CmdMakeSection::StiffenerProfile aProfile;
    aCmd->profile(anOwner, NCollection_Vec2<double>(aCase.Size0, aCase.Size1), CmdMakeSection::ownerThickness(anOwner),
                  aProfile);
    EXPECT_STREQ(aProfile.ToString().ToCString(), aCase.Text);
  }

  CmdMakeSection::StiffenerProfile aKnown;
  aKnown.Sizes = NCollection_Vec2<double>(200.0, 100.0);
  EXPECT_TRUE(CmdMakeSection::isProfile(202.0, 101.0, aKnown));
  EXPECT_FALSE(CmdMakeSection::isProfile(203.0, 100.0, aKnown)) << "a difference of 3 is not below the tolerance";
  EXPECT_FALSE(CmdMakeSection::isProfile(200.0, 97.0, aKnown));
  EXPECT_TRUE(CmdMakeSection::isProfile(197.5, 102.5, aKnown));
}

namespace
{
  //! Writes the parts (each its quadrangles, every one with the "Thickness" 10 unless told otherwise) as a
  //! Gmsh 2.2 file, one elementary tag per part.
  bool writeParts(const QString& thePath, const std::vector<std::vector<SectionQuad>>& theParts,
                  bool theWithThickness = true)
  {
    std::ostringstream aNodes, anElements, aValues;
    int aNbNodes = 0, aNbElements = 0;
    for (size_t aPart = 0; aPart < theParts.size(); ++aPart)
    {
      for (const SectionQuad& aQuad : theParts[aPart])
      {
        anElements << ++aNbElements << " 3 2 " << aPart + 1 << " " << aPart + 1;
        for (const gp_Pnt& aCorner : aQuad)
        {
          aNodes << ++aNbNodes << " " << aCorner.X() << " " << aCorner.Y() << " " << aCorner.Z() << "\n";
          anElements << " " << aNbNodes;
        }
        anElements << "\n";
        aValues << aNbElements << " 10\n";
      }
    }
    QFile aFile(thePath);
    if (!aFile.open(QIODevice::WriteOnly))
      return false;
    std::ostringstream aText;
    aText << "$MeshFormat\n2.2 0 8\n$EndMeshFormat\n$Nodes\n" << aNbNodes << "\n" << aNodes.str() << "$EndNodes\n$Elements\n"
          << aNbElements << "\n" << anElements.str() << "$EndElements\n";
    if (theWithThickness)
      aText << "$ElementData\n1\n\"Thickness\"\n1\n0\n3\n0\n1\n" << aNbElements << "\n" << aValues.str()
            << "$EndElementData\n";
    return aFile.write(aText.str().c_str()) > 0;
  }

  //! The parts written into theDir; empty when they could not be written.
  QString partsFile(const QTemporaryDir& theDir, const std::vector<std::vector<SectionQuad>>& theParts,
                    bool theWithThickness = true)
  {
    const QString aPath = theDir.filePath("parts.msh");
    return writeParts(aPath, theParts, theWithThickness) ? aPath : QString();
  }

  //! A label made of digits only: a dimension's value.
  bool isDimension(const std::string& theText)
  {
    return !theText.empty() && theText.find_first_not_of("0123456789.") == std::string::npos;
  }
}

// Labels of small structures: the base line, upper deck and centre line in every run, also when no part is
// classified; one plate gives no plate dimension, one bottom stiffener no spacing.
TEST_F(CmdMakeSectionTest, FewPartsGiveTheLinesAndNoDimensions)
{
  const SectionQuad aTransverse = {gp_Pnt(15050, -10000, 0), gp_Pnt(15050, 10000, 0), gp_Pnt(15050, 10000, 15000),
                                   gp_Pnt(15050, -10000, 15000)};
  struct Case
  {
    const char* Name;
    std::vector<std::vector<SectionQuad>> Parts;
    int NbStiffeners;
  };
  const Case aCases[] = {
    {"a transverse bulkhead only", {{aTransverse}}, 0},
    {"one plate and one bottom flat bar", {{aTransverse}, {quadY(-10000.0, 0.0, 15000.0)}, {quadY(-3000.0, 0.0, 200.0)}}, 1},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    QTemporaryDir aDir;
    const quorvane::handle<CmdMakeSection> aCmd = CutFile(partsFile(aDir, aCase.Parts));
    ASSERT_FALSE(aCmd.IsNull());
    EXPECT_EQ(aCmd->LastClasses().Stiffeners.Extent(), aCase.NbStiffeners);
    EXPECT_EQ(aCmd->LastClasses().BottomStiffeners.Extent(), aCase.NbStiffeners);
    const std::multiset<std::string> aTexts = Texts();
    EXPECT_EQ(aTexts.count("BASE LINE"), 2u);
    EXPECT_EQ(aTexts.count("UPP. DECK"), 2u);
    EXPECT_EQ(aTexts.count("CL"), 1u);
    for (const std::string& aText : aTexts)
      EXPECT_FALSE(isDimension(aText)) << "a dimension: " << aText;
    if (aCase.NbStiffeners == 0)
    {
      EXPECT_EQ(aTexts.size(), 5u) << "nothing classified: the three lines only";
    }
    else
    {
      EXPECT_EQ(aTexts.count("#1"), 1u);
      EXPECT_EQ(aTexts.count("#1: 200 x 10 FB\n"), 1u);
    }
  }
}

// Angle bars whose sizes differ by less than 3 share a number and the legend shows the larger sizes; a difference
// of 3 gives a number of its own.
TEST_F(CmdMakeSectionTest, NearlyEqualProfilesShareANumber)
{
  // an angle bar on the left side at theZ: a flange theFlange wide, a web theWeb high
  const auto anAngle = [](double theZ, double theFlange, double theWeb) {
    return std::vector<SectionQuad>{quadZ(theZ, -10000.0, -10000.0 + theFlange),
                                    quadY(-10000.0 + theFlange, theZ - theWeb, theZ)};
  };
  struct Case
  {
    const char* Name;
    std::vector<std::vector<SectionQuad>> Parts;
    std::multiset<std::string> Numbers;
    const char* Legend;
  };
  const Case aCases[] = {
    {"200 x 100 and 202 x 101", {anAngle(3000.0, 200.0, 100.0), anAngle(6000.0, 202.0, 101.0)}, {"#1", "#1"},
     "#1: 202 x 10 + 101 x 10 ABS\n"},
    {"200 x 100 and 203 x 100", {anAngle(3000.0, 200.0, 100.0), anAngle(6000.0, 203.0, 100.0)}, {"#1", "#2"},
     "#1: 200 x 10 + 100 x 10 ABS\n#2: 203 x 10 + 100 x 10 ABS\n"},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    QTemporaryDir aDir;
    const quorvane::handle<CmdMakeSection> aCmd = CutFile(partsFile(aDir, aCase.Parts));
    ASSERT_FALSE(aCmd.IsNull());
    ASSERT_EQ(aCmd->LastClasses().Stiffeners.Extent(), 2);
    std::multiset<std::string> aNumbers;
    for (const std::string& aText : Texts())
      if (aText.size() > 1 && aText[0] == '#' && aText.find(':') == std::string::npos)
        aNumbers.insert(aText);
    EXPECT_EQ(aNumbers, aCase.Numbers);
    EXPECT_EQ(Texts().count(aCase.Legend), 1u);
  }
}

// Inner plates are labelled off the centre line when they reach within 1000 of the structure's top or bottom:
// a side spanning both is, a bulkhead in between is not.
TEST_F(CmdMakeSectionTest, InnerPlatesBetweenTopAndBottomGetNoLabel)
{
  QTemporaryDir aDir;
  const quorvane::handle<CmdMakeSection> aCmd =
    CutFile(partsFile(aDir, {{quadY(-10000.0, 0.0, 15000.0)}, {quadY(-5000.0, 5000.0, 8000.0)}}));
  ASSERT_FALSE(aCmd.IsNull());
  EXPECT_EQ(aCmd->LastClasses().InnerPlates.Extent(), 2);
  std::vector<std::string> anOffCentre;
  for (const std::string& aText : Texts())
    if (aText.find("OFF CL") != std::string::npos)
      anOffCentre.push_back(aText);
  EXPECT_EQ(anOffCentre, std::vector<std::string>({"10000\nOFF CL"}));
}

// Stiffeners whose meshes carry no thickness get no number, and no legend is made.
TEST_F(CmdMakeSectionTest, StiffenersWithoutThicknessGetNoLegend)
{
  QTemporaryDir aDir;
  const quorvane::handle<CmdMakeSection> aCmd =
    CutFile(partsFile(aDir, {{quadY(-10000.0, 0.0, 15000.0)}, {quadY(-3000.0, 0.0, 200.0)}}, false));
  ASSERT_FALSE(aCmd.IsNull());
  EXPECT_EQ(aCmd->LastClasses().Stiffeners.Extent(), 1);
  const std::multiset<std::string> aTexts = Texts();
  EXPECT_EQ(aTexts.count("BASE LINE"), 2u) << "the run labelled";
  for (const std::string& aText : aTexts)
    EXPECT_NE(aText[0], '#') << aText;
}

// Plate pairs are dimensioned only when their spacing lies strictly between 0.04 and 0.1 of the structure's width
// (20000 here: sides at Y -10000 and 10000); a spacing of exactly either bound gets no dimension.
TEST_F(CmdMakeSectionTest, PlateSpacingAtTheBoundsGetsNoDimension)
{
  struct Case
  {
    const char* Name;
    double Spacing;
    bool IsDimensioned;
  };
  const Case aCases[] = {
    {"0.1 W", 2000.0, false}, {"just under 0.1 W", 1999.0, true}, {"0.04 W", 800.0, false}, {"just over 0.04 W", 801.0, true},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    QTemporaryDir aDir;
    const quorvane::handle<CmdMakeSection> aCmd = CutFile(partsFile(
      aDir, {{quadY(-10000.0, 0.0, 15000.0)}, {quadY(-10000.0 + aCase.Spacing, 0.0, 15000.0)}, {quadY(10000.0, 0.0, 15000.0)}}));
    ASSERT_FALSE(aCmd.IsNull());
    ASSERT_EQ(aCmd->LastClasses().Plates.Extent(), 3);
    std::vector<std::string> aDimensions;
    for (const std::string& aText : Texts())
      if (isDimension(aText))
        aDimensions.push_back(aText);
    if (aCase.IsDimensioned)
      EXPECT_EQ(aDimensions, std::vector<std::string>({std::to_string(int(aCase.Spacing))}));
    else
      EXPECT_TRUE(aDimensions.empty()) << aDimensions.front();
  }
}

// Bottom stiffeners are dimensioned in turn from the largest max.Y down; two with the same max.Y keep the order in
// which they were classified (the file's order here), which decides the pairs.
TEST_F(CmdMakeSectionTest, BottomStiffenersOfEqualMaxYKeepTheirOrder)
{
  const std::vector<SectionQuad> aFlat = {quadY(-1000.0, 0.0, 200.0)};
  // a flat bar leaning from Y -1600 at the bottom to -1000 at Z 400: the same max.Y, its middle at -1300
  const std::vector<SectionQuad> aLeaning = {{gp_Pnt(0, -1600, 0), gp_Pnt(30000, -1600, 0), gp_Pnt(30000, -1000, 400),
                                              gp_Pnt(0, -1000, 400)}};
  const std::vector<SectionQuad> aFar = {quadY(-3000.0, 0.0, 200.0)};
  const std::vector<SectionQuad> aSide = {quadY(-10000.0, 0.0, 15000.0)};
  struct Case
  {
    const char* Name;
    std::vector<std::vector<SectionQuad>> Parts;
    std::multiset<std::string> Dimensions;
  };
  const Case aCases[] = {
    {"upright bar first", {aSide, aFlat, aLeaning, aFar}, {"300", "1700"}},
    {"leaning bar first", {aSide, aLeaning, aFlat, aFar}, {"300", "2000"}},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    QTemporaryDir aDir;
    const quorvane::handle<CmdMakeSection> aCmd = CutFile(partsFile(aDir, aCase.Parts));
    ASSERT_FALSE(aCmd.IsNull());
    ASSERT_EQ(aCmd->LastClasses().BottomStiffeners.Extent(), 3);
    std::multiset<std::string> aDimensions;
    for (const std::string& aText : Texts())
      if (isDimension(aText))
        aDimensions.insert(aText);
    EXPECT_EQ(aDimensions, aCase.Dimensions);
  }
}

// A part reached through two owners with the same path id (a second owner of each part's label, displayed beside
// the first) is stored once in each set it qualifies for: the run classifies, numbers and labels as with one owner.
TEST_F(CmdMakeSectionTest, OwnersOfOnePathIdAreStoredOnce)
{
  ASSERT_TRUE(ImportStructure());
  int aResult = -1;
  const quorvane::handle<CmdMakeSection> aSingle = Cut(aResult);
  ASSERT_EQ(aResult, 0);
  const std::multiset<std::string> aSingleTexts = Texts();
  const CmdMakeSection::Classes& aSingleSets = aSingle->LastClasses();
  PmiTempAnnotation::ClearTemporary(*Zel().Pmi(), Context());

  const std::vector<quorvane::handle<CafShapeOwner>> anOwners = Owners();
  ASSERT_EQ(anOwners.size(), 15u);
  for (const quorvane::handle<CafShapeOwner>& anOwner : anOwners)
  {
    quorvane::handle<CafShapeOwner> aSecond = new CafShapeOwner(anOwner->Label(), anOwner->Shape(), 6);
    ASSERT_TRUE(aSecond->BndBox().CornerMin().IsEqual(anOwner->BndBox().CornerMin(), 1.0e-6));
    Context()->EntityDisplay(aSecond);
  }
  Context()->PendingUpdatePerform();
  ASSERT_EQ(Owners().size(), 30u);

  const quorvane::handle<CmdMakeSection> aTwice = Cut(aResult);
  ASSERT_EQ(aResult, 0);
  const CmdMakeSection::Classes& aSets = aTwice->LastClasses();
  EXPECT_EQ(aSets.Plates.Extent(), aSingleSets.Plates.Extent());
  EXPECT_EQ(aSets.BottomPlates.Extent(), aSingleSets.BottomPlates.Extent());
  EXPECT_EQ(aSets.InnerPlates.Extent(), aSingleSets.InnerPlates.Extent());
  EXPECT_EQ(aSets.Stiffeners.Extent(), aSingleSets.Stiffeners.Extent());
  EXPECT_EQ(aSets.BottomStiffeners.Extent(), aSingleSets.BottomStiffeners.Extent());
  EXPECT_EQ(aSets.LeftStringers.Extent(), aSingleSets.LeftStringers.Extent());
  EXPECT_EQ(aSets.RightStringers.Extent(), aSingleSets.RightStringers.Extent());
  EXPECT_EQ(Texts(), aSingleTexts);
  // the inner plates end selected, and nothing else
  for (Context()->InitSelected(); Context()->MoreSelected(); Context()->NextSelected())
  {
    const quorvane::handle<CafShapeOwner> anOwner = quorvane::handle<CafShapeOwner>::DownCast(Context()->SelectedOwner());
    ASSERT_FALSE(anOwner.IsNull());
    EXPECT_TRUE(aSets.InnerPlates.Contains(anOwner->Label()->Id->String()));
  }
}

namespace
{
  //! A planar B-Rep face of the quadrangle's corners (a rectangle).
  TopoDS_Face exactFace(const SectionQuad& theQuad)
  {
    const gp_Vec aU(theQuad[0], theQuad[1]), aV(theQuad[0], theQuad[3]);
    const gp_Pln aPlane(gp_Ax3(theQuad[0], gp_Dir(aU.Crossed(aV)), gp_Dir(aU)));
    return BRepBuilderAPI_MakeFace(new Geom_Plane(aPlane), 0.0, aU.Magnitude(), 0.0, aV.Magnitude(), 1.0e-7).Face();
  }

  //! The face written as a STEP file of its own into theDir; empty when it could not be written.
  QString exactFile(const QTemporaryDir& theDir, const char* theName, const SectionQuad& theQuad)
  {
    STEPControl_Writer aWriter;
    const QString aPath = theDir.filePath(QString::fromUtf8(theName) + ".stp");
    if (aWriter.Transfer(exactFace(theQuad), STEPControl_AsIs) != IFSelect_RetDone
        || aWriter.Write(aPath.toUtf8().constData()) != IFSelect_RetDone)
      return QString();
    return aPath;
  }
}

// Heights and distances are measured on the meshes' cut only. A stringer that ends 50 short of the cutting plane
// (within the selection slab, so classified, but not cut) cannot be measured: it gets no label and the stringer
// below it takes its number. In a document of mesh parts and exact (B-Rep) parts opened together, the exact
// stringer and inner plates get no label and the pair of exact plates no dimension.
TEST_F(CmdMakeSectionTest, ExactGeometryGetsNoLabelAndTheNextStringerTakesItsNumber)
{
  QTemporaryDir aDir;
  const QString aMeshes = partsFile(aDir, {{quadY(-10000.0, 0.0, 15000.0)},
                                           {quadY(10000.0, 0.0, 15000.0)},
                                           {quadZ(12000.0, -9900.0, -6900.0)},
                                           {quadZ(10500.0, -9900.0, -6900.0, 0.0, 14950.0)},
                                           {quadZ(6000.0, -9900.0, -6900.0)}});
  const QStringList aFiles = {aMeshes, exactFile(aDir, "stringer", quadZ(9000.0, -9900.0, -6900.0)),
                              exactFile(aDir, "inner1", quadY(-5000.0, 0.0, 15000.0)),
                              exactFile(aDir, "inner2", quadY(-3500.0, 0.0, 15000.0))};
  for (const QString& aFile : aFiles)
    ASSERT_FALSE(aFile.isEmpty());
  ASSERT_TRUE(Import(aFiles));
  ASSERT_EQ(Owners().size(), 8u);
  int aResult = -1;
  const quorvane::handle<CmdMakeSection> aCmd = Cut(aResult);
  ASSERT_EQ(aResult, 0);
  // the three mesh stringers, the short one with them
  int aNbMeshStringers = 0;
  for (CmdMakeSection::PlanarMap::Iterator anIter(aCmd->LastClasses().LeftStringers); anIter.More(); anIter.Next())
    aNbMeshStringers += MeasureTool::HasGeometry(anIter.Value().Owner->Shape()) ? 0 : 1;
  EXPECT_EQ(aNbMeshStringers, 3);

  std::vector<std::string> aStringers, anOffCentre, aDimensions;
  for (const std::string& aText : Texts())
  {
    if (aText.find(" STR.") != std::string::npos)
      aStringers.push_back(aText);
    if (aText.find("OFF CL") != std::string::npos)
      anOffCentre.push_back(aText);
    if (isDimension(aText))
      aDimensions.push_back(aText);
  }
  std::sort(aStringers.begin(), aStringers.end());
  EXPECT_EQ(aStringers, std::vector<std::string>({"#1 STR.\n12000 A/B", "#2 STR.\n6000 A/B"}));
  std::sort(anOffCentre.begin(), anOffCentre.end());
  EXPECT_EQ(anOffCentre, std::vector<std::string>({"10000\nOFF CL", "10000\nOFF CL"}));
  EXPECT_TRUE(aDimensions.empty()) << aDimensions.front();
}
