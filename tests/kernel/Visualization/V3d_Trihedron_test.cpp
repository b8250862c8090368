#include <Graphic3d_AspectFillArea3d.hxx>
#include <Graphic3d_AspectLine3d.hxx>
#include <Graphic3d_Group.hxx>
#include <Graphic3d_NullDriver.hxx>
#include <Graphic3d_Text.hxx>
#include <V3d_Trihedron.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
  //! What one group of the trihedron draws.
  struct GroupContent
  {
    std::vector<Graphic3d_Group::Element> Arrays;
    std::vector<Graphic3d_Group::Element> Texts;
    quorvane::handle<Graphic3d_Aspects> Aspect;
  };

  std::vector<GroupContent> contentOf(const quorvane::handle<Graphic3d_Structure>& theStruct)
  {
    std::vector<GroupContent> aResult;
    for (Graphic3d_SequenceOfGroup::Iterator aGroupIter(theStruct->Groups()); aGroupIter.More(); aGroupIter.Next())
    {
      GroupContent aContent;
      aContent.Aspect = aGroupIter.Value()->Aspects();
      for (Graphic3d_Group::SequenceOfElements::Iterator anIter(aGroupIter.Value()->Elements()); anIter.More(); anIter.Next())
      {
        if (anIter.Value().Kind == Graphic3d_Group::ElementKind_Array)
          aContent.Arrays.push_back(anIter.Value());
        else if (anIter.Value().Kind == Graphic3d_Group::ElementKind_Text)
          aContent.Texts.push_back(anIter.Value());
      }
      aResult.push_back(aContent);
    }
    return aResult;
  }
}

TEST(V3d_TrihedronTest, ShadedArrowsWithSphereOrWireframeLinesLabelledAtTheTips)
{
  quorvane::handle<V3d_Viewer> aViewer = new V3d_Viewer(new Graphic3d_NullDriver());
  quorvane::handle<V3d_View> aView = aViewer->CreateView();
  quorvane::handle<V3d_Trihedron> aTrihedron = new V3d_Trihedron();
  aTrihedron->SetScale(0.2);
  aTrihedron->SetLabels("E", "N", "U");
  aTrihedron->SetArrowsColor(Quantity_NOC_ORANGE, Quantity_NOC_GREEN, Quantity_NOC_BLUE1);
  const std::string aNames[3] = {"E", "N", "U"};
  const Quantity_NameOfColor aColors[3] = {Quantity_NOC_ORANGE, Quantity_NOC_GREEN, Quantity_NOC_BLUE1};
  const double aLength = 0.2 * 400.0;

  for (const bool isWireframe : {false, true})
  {
    SCOPED_TRACE(isWireframe ? "wireframe" : "shaded");
    aTrihedron->SetWireframe(isWireframe);
    aTrihedron->Display(*aView);
    const std::vector<GroupContent> aGroups = contentOf(aTrihedron->Structure());
    ASSERT_EQ(aGroups.size(), isWireframe ? 3u : 4u) << "three axes, and the sphere when shaded";
    for (size_t anAxis = 0; anAxis < 3; ++anAxis)
    {
      SCOPED_TRACE(aNames[anAxis]);
      const GroupContent& aGroup = aGroups[anAxis];
      ASSERT_EQ(aGroup.Arrays.size(), 1u);
      ASSERT_EQ(aGroup.Texts.size(), 1u);
      EXPECT_EQ(std::string(aGroup.Texts[0].Text->Text().ToCString()), aNames[anAxis]);
      const gp_Pnt aTip = aGroup.Texts[0].Text->Position();
      EXPECT_NEAR(aTip.Coord(int(anAxis) + 1), 1.1 * aLength, 1e-6) << "the label sits past the tip";
      EXPECT_NEAR(gp_Vec(aTip.XYZ()).Magnitude(), 1.1 * aLength, 1e-6);
      EXPECT_FALSE(aGroup.Aspect->InteriorColor().IsDifferent(aColors[anAxis]));
      if (isWireframe)
      {
        EXPECT_EQ(aGroup.Arrays[0].ArrayType, Graphic3d_TOPA_SEGMENTS);
        EXPECT_EQ(aGroup.Arrays[0].Attributes->NbElements, 2);
        const Graphic3d_Vec3& anEnd = aGroup.Arrays[0].Attributes->Value<Graphic3d_Vec3>(1);
        EXPECT_NEAR(anEnd[int(anAxis)], aLength, 1e-4);
      }
      else
      {
        EXPECT_EQ(aGroup.Arrays[0].ArrayType, Graphic3d_TOPA_TRIANGLES);
        EXPECT_GE(aGroup.Arrays[0].Attributes->FindAttribute(Graphic3d_TOA_NORM), 0) << "lit arrows need normals";
      }
    }
    if (!isWireframe)
    {
      const GroupContent& aSphere = aGroups[3];
      ASSERT_EQ(aSphere.Arrays.size(), 1u);
      EXPECT_TRUE(aSphere.Texts.empty());
      EXPECT_FALSE(aSphere.Aspect->InteriorColor().IsDifferent(aTrihedron->OriginAspect()->Color()));
      const Graphic3d_BndBox4f& aBox = aTrihedron->Structure()->Groups().Value(4)->BoundingBox();
      ASSERT_TRUE(aBox.IsValid());
      for (int aCoord = 0; aCoord < 3; ++aCoord)
        EXPECT_NEAR(aBox.CornerMin()[aCoord] + aBox.CornerMax()[aCoord], 0.0, 1e-3) << "centred at the origin";
    }
  }

  // New labels show at the next display.
  aTrihedron->SetLabels("X", "Y", "Z");
  aTrihedron->Display(*aView);
  EXPECT_EQ(std::string(contentOf(aTrihedron->Structure())[2].Texts[0].Text->Text().ToCString()), "Z");
}
