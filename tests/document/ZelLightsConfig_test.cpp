#include <ZelLightsConfig.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
  std::string text(const Graphic3d_CLight& theLight)
  {
    return ZelLightsConfig::LightToString(theLight).ToCString();
  }

  std::string real(const double theValue)
  {
    return TCollection_AsciiString(theValue).ToCString();
  }

  std::string white()
  {
    return real(1.0) + " " + real(1.0) + " " + real(1.0) + " [" + Quantity_Color::StringName(Quantity_NOC_WHITE) + "]";
  }
}

TEST(ZelLightsConfigTest, LightTexts)
{
  Graphic3d_CLight anAmbient(Graphic3d_TOLS_AMBIENT);
  anAmbient.SetIntensity(1.0f);

  Graphic3d_CLight aHeadDir(Graphic3d_TOLS_DIRECTIONAL);
  aHeadDir.SetHeadlight(true);
  aHeadDir.SetDirection(gp_Dir(0.0, 0.0, -1.0));
  aHeadDir.SetSmoothAngle(static_cast<float>(M_PI / 2.0));

  Graphic3d_CLight aPoint(Graphic3d_TOLS_POSITIONAL);
  aPoint.SetColor(Quantity_Color(Quantity_NOC_RED));
  aPoint.SetPosition(gp_Pnt(1.0, 2.0, 3.0));
  aPoint.SetAttenuation(1.0f, 0.5f);
  aPoint.SetSmoothRadius(2.0f);
  aPoint.SetIntensity(3.0f);

  Graphic3d_CLight aSpot(Graphic3d_TOLS_SPOT);
  aSpot.SetPosition(gp_Pnt(0.0, 0.0, 10.0));
  aSpot.SetDirection(gp_Dir(0.0, 1.0, 0.0));
  aSpot.SetAngle(static_cast<float>(M_PI / 6.0));
  aSpot.SetConcentration(0.25f);
  aSpot.SetAttenuation(1.0f, 0.0f);

  const Graphic3d_CLight anUnknown(static_cast<Graphic3d_TypeOfLightSource>(7));

  const std::string aRed = real(1.0) + " " + real(0.0) + " " + real(0.0) + " ["
                         + Quantity_Color::StringName(Quantity_NOC_RED) + "]";
  struct Case
  {
    const char* Name;
    const Graphic3d_CLight* Light;
    std::string Expected;
  };
  const Case aCases[] = {
    {"white ambient light of intensity 1", &anAmbient,
     "Ambient Light\n Color: " + white() + "\n Intensity: " + real(1.0)},
    {"directional headlight", &aHeadDir,
     "Directional Head Light\n Color: " + white() + "\n Intensity: " + real(1.0) + "\n Position: " + real(0.0) + " "
       + real(0.0) + " " + real(0.0) + "\n Direction: " + real(0.0) + " " + real(0.0) + " " + real(-1.0)
       + "\n Smooth Angle: " + real(double(float(M_PI / 2.0)) * 180.0 / M_PI) + " deg"},
    {"point light", &aPoint,
     "Point Light\n Color: " + aRed + "\n Intensity: " + real(3.0) + "\n Position: " + real(1.0) + " " + real(2.0) + " "
       + real(3.0) + "\n Const Attenuation: " + real(1.0) + "\n Linear Attenuation: " + real(0.5)
       + "\n Smooth Radius: " + real(2.0)},
    {"spot light that is no headlight", &aSpot,
     "Spot Light\n Color: " + white() + "\n Intensity: " + real(1.0) + "\n Position: " + real(0.0) + " " + real(0.0)
       + " " + real(10.0) + "\n Direction: " + real(0.0) + " " + real(1.0) + " " + real(0.0)
       + "\n Const Attenuation: " + real(1.0) + "\n Linear Attenuation: " + real(0.0) + "\n Angle: "
       + real(double(float(M_PI / 6.0)) * 180.0 / M_PI) + "\n Exponent: " + real(0.25)},
    {"unknown type", &anUnknown, "Light source of unknown type 7"},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    EXPECT_EQ(text(*aCase.Light), aCase.Expected);
  }
  // The cone angle of pi/6 reads as 30 degrees.
  const std::string aSpotText = text(aSpot);
  const size_t anAngleAt = aSpotText.find("\n Angle: ");
  ASSERT_NE(anAngleAt, std::string::npos);
  EXPECT_NEAR(std::stod(aSpotText.substr(anAngleAt + 9)), 30.0, 1e-5);
}

TEST(ZelLightsConfigTest, HoldsANamedLightSet)
{
  quorvane::handle<ZelLightsConfig> aConfig = new ZelLightsConfig();
  EXPECT_STREQ(aConfig->DynamicType()->Name(), "ZelLightsConfig");
  EXPECT_TRUE(aConfig->Name.IsEmpty());
  EXPECT_TRUE(aConfig->Lights.IsEmpty());
  aConfig->Lights.Add(new Graphic3d_CLight(Graphic3d_TOLS_AMBIENT));
  EXPECT_EQ(aConfig->Lights.Extent(), 1);
}
