#include "ZelvoraTestTools.h"

#include "../ImportExport/ImportExportTestTools.h"

#include <UnitsTools.h>
#include <VelkViewCube.h>

#include <Interface_Static.hxx>
#include <Quantity_ColorRGBA.hxx>

#include <gtest/gtest.h>

namespace
{
  //! The working and display units for one test, restored afterwards.
  class ZelvoraUnitsTest : public ::testing::Test
  {
  protected:
    void SetUp() override
    {
      AppTestTools::ensureApp();
      myItem.reset(new ZelvoraTest::Item());
      myWorking = UnitsTools::StaticOptionUnits("xstep.quorvane.unit");
      myDisplay = UnitsTools::StaticOptionUnits("xstep.gui.unit");
    }
    void TearDown() override
    {
      setUnits(myWorking, myDisplay);
      myItem.reset();
    }
    static void setUnits(LengthUnit theWorking, LengthUnit theDisplay)
    {
      UnitsTools::SetStaticOptionUnits("xstep.quorvane.unit", theWorking);
      UnitsTools::SetStaticOptionUnits("xstep.gui.unit", theDisplay);
    }

    std::unique_ptr<ZelvoraTest::Item> myItem;
    LengthUnit myWorking = LengthUnit_MM;
    LengthUnit myDisplay = LengthUnit_MM;
  };

  std::string utf8(const QString& theText)
  {
    return theText.toUtf8().toStdString();
  }
}

TEST_F(ZelvoraUnitsTest, FormattedLengthsAreasAndVolumes)
{
  const struct
  {
    const char* Name;
    LengthUnit Working, Display;
    double Value;
    std::string Length, Area, Volume;
  } aCases[] = {
    {"undefined display unit is the working unit", LengthUnit_MM, LengthUnit_UNDEFINED, 10.0, "10 mm",
     "10 mm\u00b2", "10 mm\u00b3"},
    {"millimetres shown in metres", LengthUnit_MM, LengthUnit_M, 1234.5678, "1.23457 m", "0.00123457 m\u00b2",
     "1.23457e-06 m\u00b3"},
    {"millimetres shown in centimetres", LengthUnit_MM, LengthUnit_CM, 2.0, "0.2 cm", "0.02 cm\u00b2",
     "0.002 cm\u00b3"},
    {"metres in inches", LengthUnit_M, LengthUnit_INCH, 0.0254, "1 inch", "39.3701 inch\u00b2",
     "1550 inch\u00b3"},
    {"negative", LengthUnit_CM, LengthUnit_MM, -3.0, "-30 mm", "-300 mm\u00b2", "-3000 mm\u00b3"},
    {"huge value", LengthUnit_MM, LengthUnit_MM, 1e200, "+inf", "1e+200 mm\u00b2", "1e+200 mm\u00b3"},
    {"huge negative value", LengthUnit_MM, LengthUnit_MM, -1e200, "-inf", "-1e+200 mm\u00b2", "-1e+200 mm\u00b3"},
    {"infinite after scaling", LengthUnit_KM, LengthUnit_UM, 1e92, "+inf", "1e+110 um\u00b2", "1e+119 um\u00b3"},
    {"negative infinite after scaling", LengthUnit_KM, LengthUnit_UM, -1e92, "-inf", "-1e+110 um\u00b2",
     "-1e+119 um\u00b3"},
  };
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    setUnits(aCase.Working, aCase.Display);
    EXPECT_EQ(utf8(myItem->FormatLength(aCase.Value)), aCase.Length);
    EXPECT_EQ(utf8(myItem->FormatArea(aCase.Value)), aCase.Area);
    EXPECT_EQ(utf8(myItem->FormatVolume(aCase.Value)), aCase.Volume);
  }
}

TEST_F(ZelvoraUnitsTest, ConversionsToAndFromTheDisplayUnit)
{
  setUnits(LengthUnit_MM, LengthUnit_UNDEFINED);
  EXPECT_EQ(myItem->LengthToGUI(7.25), 7.25);
  EXPECT_EQ(myItem->LengthFromGUI(7.25), 7.25);
  EXPECT_EQ(utf8(myItem->FormatLengthUnit()), "mm");
  EXPECT_EQ(myItem->property("formatLengthUnit").toString(), QString("mm"));

  setUnits(LengthUnit_MM, LengthUnit_CM);
  EXPECT_DOUBLE_EQ(myItem->LengthToGUI(25.0), 2.5);
  EXPECT_DOUBLE_EQ(myItem->LengthFromGUI(2.5), 25.0);
  EXPECT_EQ(utf8(myItem->FormatXYZ(10.0, -5.0, 0.0)), "1 cm, -0.5 cm, 0 cm");
  EXPECT_EQ(utf8(myItem->FormatFloat(3.14159265)), "3.14159");
  EXPECT_EQ(utf8(myItem->FormatFloat(1234567.0)), "1.23457e+06");
}

TEST_F(ZelvoraUnitsTest, ColourTexts)
{
  const struct
  {
    const char* Name;
    Quantity_ColorRGBA Color;
    std::string Numbers;
  } aCases[] = {
    {"opaque red", Quantity_ColorRGBA(Quantity_Color(1.0, 0.0, 0.0, Quantity_TOC_RGB), 1.0f), "RGB(255, 0, 0)"},
    {"half transparent", Quantity_ColorRGBA(Quantity_Color(0.0, 0.0, 1.0, Quantity_TOC_RGB), 0.5f),
     "RGBA(0, 0, 255, 127)"},
    // Linear 0.5 is 0.7354 in sRGB.
    {"grey in sRGB", Quantity_ColorRGBA(Quantity_Color(0.5, 0.5, 0.5, Quantity_TOC_RGB), 1.0f),
     "RGB(187, 187, 187)"},
    {"transparent", Quantity_ColorRGBA(Quantity_Color(0.0, 0.0, 0.0, Quantity_TOC_RGB), 0.0f), "RGBA(0, 0, 0, 0)"},
  };
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const QString aName =
      QString::fromLatin1(Quantity_Color::StringName(aCase.Color.GetRGB().Name())).toLower();
    EXPECT_EQ(utf8(myItem->FormatRGBA(aCase.Color)), aCase.Numbers + " [" + utf8(aName) + "]");
  }
  EXPECT_EQ(utf8(myItem->FormatRGBA(Quantity_ColorRGBA(Quantity_Color(1.0, 0.0, 0.0, Quantity_TOC_RGB), 1.0f))),
            "RGB(255, 0, 0) [red]");
}

TEST_F(ZelvoraUnitsTest, ViewSettings)
{
  // Ray tracing modes: above 2 ignored.
  myItem->setRaytracingRenderMode(1);
  EXPECT_EQ(myItem->RaytracingMode(), 1);
  myItem->setRaytracingRenderMode(3);
  EXPECT_EQ(myItem->RaytracingMode(), 1);
  myItem->setRaytracingRenderMode(-1);
  EXPECT_EQ(myItem->RaytracingMode(), 1);
  myItem->setRaytracingRenderMode(0);
  EXPECT_EQ(myItem->RaytracingMode(), 0);

  // Tool-bar margins: the left one is the major bar, the right one both right bars.
  myItem->setBarShift(Zelvora::ToolBarSlot_LeftMajor, 40);
  myItem->setBarShift(Zelvora::ToolBarSlot_RightAssembly, 25);
  myItem->setBarShift(Zelvora::ToolBarSlot_RightAuxiliary, 7);
  myItem->setBarShift(Zelvora::ToolBarSlot(3), 1000);
  EXPECT_EQ(myItem->LeftToolbarShift(), 40);
  EXPECT_EQ(myItem->RightToolbarShift(), 32);
  myItem->setBarShift(Zelvora::ToolBarSlot_RightAuxiliary, 0);
  EXPECT_EQ(myItem->RightToolbarShift(), 25);
}

TEST_F(ZelvoraUnitsTest, NavigationModeChangesOnlyOnNewModes)
{
  IETest::MessageRecorder aRecorder;
  myItem->setNavigationMode(Zelvora::UiNavigateMode_Orbit);
  EXPECT_EQ(myItem->NavigationMode(), AIS_NavigationMode_Orbit);
  myItem->setNavigationMode(Zelvora::UiNavigateMode_FirstPersonFlight);
  EXPECT_EQ(myItem->NavigationMode(), AIS_NavigationMode_FirstPersonFlight);
  myItem->setNavigationMode(Zelvora::UiNavigateMode_FirstPersonFlight);
  EXPECT_EQ(myItem->NavigationMode(), AIS_NavigationMode_FirstPersonFlight);
  for (const std::string& aText : aRecorder.Texts())
  {
    EXPECT_EQ(aText.find("First Person"), std::string::npos) << "no walk toast outside walk mode";
  }
}

TEST_F(ZelvoraUnitsTest, ViewCubeLabels)
{
  myItem->updateAisTranslations();
  const std::pair<V3d_TypeOfOrientation, const char*> aSides[] = {
    {V3d_Yneg, "FRONT"}, {V3d_Ypos, "BACK"}, {V3d_Zpos, "TOP"}, {V3d_Zneg, "BOTTOM"}, {V3d_Xneg, "LEFT"},
    {V3d_Xpos, "RIGHT"}};
  for (const auto& aSide : aSides)
  {
    EXPECT_STREQ(myItem->getViewCube()->BoxSideLabel(aSide.first).ToCString(), aSide.second);
  }
}
