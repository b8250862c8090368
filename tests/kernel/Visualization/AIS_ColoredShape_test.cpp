#include "AIS_TestScene.hxx"

#include <AIS_ColoredShape.hxx>
#include <BRepBndLib.hxx>
#include <Graphic3d_AspectFillArea3d.hxx>
#include <Graphic3d_Group.hxx>
#include <TopExp_Explorer.hxx>

#include <gtest/gtest.h>

#include <map>
#include <string>

using AIS_TestScene::Scene;

namespace
{
  //! Gives the tests the protected dispatch of sub-shape drawers.
  class DispatchProbe : public AIS_ColoredShape
  {
  public:
    explicit DispatchProbe(const TopoDS_Shape& theShape) : AIS_ColoredShape(theShape) {}

    //! Faces per drawer after the dispatch a shaded compute makes: the
    //! drawer's name (or "base") mapped to its face count; hidden faces are
    //! not counted.
    std::map<std::string, int> DispatchFaces(const std::map<const AIS_ColoredDrawer*, std::string>& theNames)
    {
      AIS_DataMapOfShapeDrawer aSubMap;
      fillSubshapeDrawerMap(aSubMap);
      quorvane::handle<AIS_ColoredDrawer> aBase;
      myShapeColors.Find(myshape, aBase);
      DataMapOfDrawerCompd anOpened[(size_t)TopAbs_SHAPE];
      DataMapOfDrawerCompd aClosed;
      dispatchColors(aBase, myshape, aSubMap, TopAbs_COMPOUND, Standard_False, anOpened, aClosed);

      std::map<std::string, int> aResult;
      auto aCount = [&](const DataMapOfDrawerCompd& theMap) {
        for (DataMapOfDrawerCompd::Iterator anIter(theMap); anIter.More(); anIter.Next())
        {
          auto aName = theNames.find(anIter.Key().get());
          const std::string aKey = anIter.Key().IsNull() ? "base" : (aName == theNames.end() ? "?" : aName->second);
          for (TopExp_Explorer anExp(anIter.Value(), TopAbs_FACE); anExp.More(); anExp.Next())
            ++aResult[aKey];
        }
      };
      for (size_t aType = 0; aType < (size_t)TopAbs_SHAPE; ++aType)
        aCount(anOpened[aType]);
      aCount(aClosed);
      return aResult;
    }
  };

  //! Fill colour of the aspect a triangle is drawn with.
  Quantity_Color interiorColor(const quorvane::handle<Graphic3d_Aspects>& theAspect)
  {
    return theAspect->InteriorColor();
  }

  //! Triangles of the shaded presentation whose vertices all lie at
  //! z == theZ, with the colour they are drawn in; and all others.
  void countShaded(const quorvane::handle<Prs3d_Presentation>& thePrs,
                   const Standard_Real theZ,
                   const Quantity_Color& theColor,
                   int& theOnPlaneInColor,
                   int& theOtherInColor,
                   int& theTotal)
  {
    theOnPlaneInColor = theOtherInColor = theTotal = 0;
    for (Graphic3d_SequenceOfGroup::Iterator aGroupIter(thePrs->Groups()); aGroupIter.More(); aGroupIter.Next())
    {
      quorvane::handle<Graphic3d_Aspects> anAspect = aGroupIter.Value()->Aspects();
      for (Graphic3d_Group::SequenceOfElements::Iterator anIter(aGroupIter.Value()->Elements()); anIter.More(); anIter.Next())
      {
        const Graphic3d_Group::Element& anElem = anIter.Value();
        if (anElem.Kind == Graphic3d_Group::ElementKind_Aspect)
          anAspect = anElem.Aspect;
        if (anElem.Kind != Graphic3d_Group::ElementKind_Array || anElem.ArrayType != Graphic3d_TOPA_TRIANGLES)
          continue;
        Standard_Integer aPosIndex = -1;
        Standard_Size aStride = 0;
        const Standard_Byte* aPos = anElem.Attributes->AttributeData(Graphic3d_TOA_POS, aPosIndex, aStride);
        const Standard_Integer aNb = anElem.Indices.IsNull() ? anElem.Attributes->NbElements : anElem.Indices->NbElements;
        const Standard_Boolean isInColor = !interiorColor(anAspect).IsDifferent(theColor);
        for (Standard_Integer anIndex = 0; anIndex + 2 < aNb; anIndex += 3)
        {
          Standard_Boolean isOnPlane = Standard_True;
          for (int aCorner = 0; aCorner < 3; ++aCorner)
          {
            const Standard_Integer aVert = anElem.Indices.IsNull() ? anIndex + aCorner : anElem.Indices->Index(anIndex + aCorner);
            const float* aXyz = reinterpret_cast<const float*>(aPos + aStride * Standard_Size(aVert));
            isOnPlane = isOnPlane && std::abs(aXyz[2] - theZ) < 1e-6;
          }
          ++theTotal;
          if (isInColor)
            ++(isOnPlane ? theOnPlaneInColor : theOtherInColor);
        }
      }
    }
  }

  const gp_Pnt THE_MIN(0.0, 0.0, 0.0);
  const gp_Pnt THE_MAX(1.0, 1.0, 1.0);
}

TEST(AIS_ColoredShapeTest, CustomColourReachesOnlyItsFace)
{
  Scene aScene(300, 300, Standard_False);
  const TopoDS_Solid aBox = AIS_TestScene::makeBox(THE_MIN, THE_MAX);
  TopExp_Explorer anExp(aBox, TopAbs_FACE);
  for (int aSkip = 0; aSkip < 5; ++aSkip)
    anExp.Next();
  const TopoDS_Shape aTop = anExp.Current(); // the +Z face

  quorvane::handle<AIS_ColoredShape> aShape = new AIS_ColoredShape(aBox);
  const Quantity_Color aRed(Quantity_NOC_RED);
  aShape->SetCustomColor(aTop, aRed);
  ASSERT_TRUE(aShape->CustomAspectsMap().IsBound(aTop));
  EXPECT_TRUE(aShape->CustomAspects(aTop)->HasOwnColor());
  aScene.Context->Display(aShape, AIS_Shaded, 0, Standard_False);

  int anOnPlane = 0, anOther = 0, aTotal = 0;
  countShaded(aShape->Presentation(), 1.0, aRed, anOnPlane, anOther, aTotal);
  EXPECT_EQ(aTotal, 12);
  EXPECT_EQ(anOnPlane, 2) << "both triangles of the top face are red";
  EXPECT_EQ(anOther, 0) << "no other face is red";

  // Colouring the whole object leaves the custom face as it is.
  const Quantity_Color aBlue(Quantity_NOC_BLUE1);
  aScene.Context->SetColor(aShape, aBlue, Standard_False);
  countShaded(aShape->Presentation(), 1.0, aBlue, anOnPlane, anOther, aTotal);
  EXPECT_EQ(anOnPlane, 0);
  EXPECT_EQ(anOther, 10);
  countShaded(aShape->Presentation(), 1.0, aRed, anOnPlane, anOther, aTotal);
  EXPECT_EQ(anOnPlane, 2);

  // Dropping the custom drawer gives the face the object's colour again.
  aShape->UnsetCustomAspects(aTop, Standard_True);
  aScene.Context->Redisplay(aShape, Standard_False);
  countShaded(aShape->Presentation(), 1.0, aBlue, anOnPlane, anOther, aTotal);
  EXPECT_EQ(anOnPlane + anOther, 12);
}

TEST(AIS_ColoredShapeTest, HiddenFaceIsNeitherDrawnNorPicked)
{
  Scene aScene(300, 300, Standard_False);
  aScene.LookAt(gp_Pnt(0.5, 0.5, 10.0), gp_Pnt(0.5, 0.5, 0.0), 4.0);
  const TopoDS_Solid aBox = AIS_TestScene::makeBox(THE_MIN, THE_MAX);
  TopExp_Explorer anExp(aBox, TopAbs_FACE);
  for (int aSkip = 0; aSkip < 5; ++aSkip)
    anExp.Next();
  const TopoDS_Shape aTop = anExp.Current();

  quorvane::handle<AIS_ColoredShape> aShape = new AIS_ColoredShape(aBox);
  aShape->CustomAspects(aTop)->SetHidden(Standard_True);
  aScene.Context->Display(aShape, AIS_Shaded, 0, Standard_False);

  int anOnPlane = 0, anOther = 0, aTotal = 0;
  countShaded(aShape->Presentation(), 1.0, Quantity_Color(Quantity_NOC_RED), anOnPlane, anOther, aTotal);
  EXPECT_EQ(aTotal, 10);

  // The pick goes through the hidden top face to the bottom one.
  Standard_Integer aX = 0, aY = 0;
  aScene.Pixel(gp_Pnt(0.5, 0.5, 1.0), aX, aY);
  ASSERT_NE(aScene.Context->MoveTo(aX, aY, aScene.View, Standard_False), AIS_SOD_Nothing);
  EXPECT_NEAR(aScene.Context->MainSelector()->PickedPoint(1).Z(), 0.0, 1e-3);
}

TEST(AIS_ColoredShapeTest, DispatchGroupsFacesByDrawer)
{
  const TopoDS_Solid aBox = AIS_TestScene::makeBox(THE_MIN, THE_MAX);
  NCollection_Array1<TopoDS_Shape> aFaces(1, 6);
  int anIndex = 1;
  for (TopExp_Explorer anExp(aBox, TopAbs_FACE); anExp.More(); anExp.Next())
    aFaces.SetValue(anIndex++, anExp.Current());
  TopoDS_Shape aShell;
  for (TopExp_Explorer anExp(aBox, TopAbs_SHELL); anExp.More(); anExp.Next())
    aShell = anExp.Current();

  struct Case
  {
    const char* Name;
    std::function<void(DispatchProbe&, std::map<const AIS_ColoredDrawer*, std::string>&)> Setup;
    std::map<std::string, int> Expected;
  };
  const Case aCases[] = {
    {"NoCustomDrawer", [](DispatchProbe&, auto&) {}, {{"base", 6}}},
    {"OneFace",
     [&](DispatchProbe& theShape, auto& theNames) { theNames[theShape.CustomAspects(aFaces(6)).get()] = "red"; },
     {{"base", 5}, {"red", 1}}},
    {"ShellKeyColoursItsFaces",
     [&](DispatchProbe& theShape, auto& theNames) { theNames[theShape.CustomAspects(aShell).get()] = "shell"; },
     {{"shell", 6}}},
    {"FaceWinsOverShell",
     [&](DispatchProbe& theShape, auto& theNames) {
       theNames[theShape.CustomAspects(aShell).get()] = "shell";
       theNames[theShape.CustomAspects(aFaces(2)).get()] = "face";
     },
     {{"shell", 5}, {"face", 1}}},
    {"ForeignCompoundGroupsChildren",
     [&](DispatchProbe& theShape, auto& theNames) {
       TopoDS_Compound aGroup;
       BRep_Builder aBuilder;
       aBuilder.MakeCompound(aGroup);
       aBuilder.Add(aGroup, aFaces(1));
       aBuilder.Add(aGroup, aFaces(3));
       theNames[theShape.CustomAspects(aGroup).get()] = "group";
     },
     {{"base", 4}, {"group", 2}}},
    {"HiddenFaceLeftOut",
     [&](DispatchProbe& theShape, auto&) { theShape.CustomAspects(aFaces(4))->SetHidden(Standard_True); },
     {{"base", 5}}},
  };

  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    quorvane::handle<DispatchProbe> aShape = new DispatchProbe(aBox);
    std::map<const AIS_ColoredDrawer*, std::string> aNames;
    aCase.Setup(*aShape, aNames);
    EXPECT_EQ(aShape->DispatchFaces(aNames), aCase.Expected);
  }
}
