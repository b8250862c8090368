// Colours of drawn faces checked against what the shading formulas give
// on the CPU: unlit faces take their colour exactly, lit faces the
// Blinn-Phong sum of the lights, in linear space, encoded sRGB.

#include "OpenGl_TestViewer.hxx"

#include <Graphic3d_ArrayOfTriangles.hxx>
#include <Graphic3d_CLight.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

using namespace OpenGl_TestViewer;

namespace
{
  Graphic3d_MaterialAspect physicMaterial()
  {
    Graphic3d_MaterialAspect aMat(Graphic3d_NameOfMaterial_UserDefined);
    aMat.SetMaterialType(Graphic3d_MATERIAL_PHYSIC);
    aMat.SetAmbientColor(Quantity_Color(0.10, 0.05, 0.02, Quantity_TOC_RGB));
    aMat.SetDiffuseColor(Quantity_Color(0.50, 0.30, 0.20, Quantity_TOC_RGB));
    aMat.SetSpecularColor(Quantity_Color(0.25, 0.25, 0.25, Quantity_TOC_RGB));
    aMat.SetEmissiveColor(Quantity_Color(0.02, 0.01, 0.0, Quantity_TOC_RGB));
    aMat.SetShininess(0.25f);
    return aMat;
  }

  gp_XYZ rgbOf(const Quantity_Color& theColor) { return gp_XYZ(theColor.Red(), theColor.Green(), theColor.Blue()); }

  //! A solid fill aspect lit by a shading model with a material.
  quorvane::handle<Graphic3d_AspectFillArea3d> litAspect(Graphic3d_TypeOfShadingModel theModel, const Graphic3d_MaterialAspect& theMat)
  {
    quorvane::handle<Graphic3d_AspectFillArea3d> anAspect = new Graphic3d_AspectFillArea3d();
    anAspect->SetInteriorStyle(Aspect_IS_SOLID);
    anAspect->SetShadingModel(theModel);
    anAspect->SetFrontMaterial(theMat);
    return anAspect;
  }

  //! Lights the view with these lights only.
  void setLights(Viewer& theViewer, std::initializer_list<quorvane::handle<Graphic3d_CLight>> theLights)
  {
    quorvane::handle<Graphic3d_LightSet> aSet = new Graphic3d_LightSet();
    for (const quorvane::handle<Graphic3d_CLight>& aLight : theLights)
      aSet->Add(aLight);
    theViewer.View->View()->SetLights(aSet);
  }

  void expectNear(const Rgba& thePixel, const gp_XYZ& theLinear, const char* theWhat)
  {
    EXPECT_NEAR(thePixel.R, SrgbByte(theLinear.X()), 2) << theWhat;
    EXPECT_NEAR(thePixel.G, SrgbByte(theLinear.Y()), 2) << theWhat;
    EXPECT_NEAR(thePixel.B, SrgbByte(theLinear.Z()), 2) << theWhat;
  }
}

TEST(OpenGl_Shading, UnlitFacesHaveTheExactColorOfTheirName)
{
  Viewer aViewer;
  ASSERT_TRUE(aViewer.IsValid());
  LookDownZ(aViewer);
  quorvane::handle<Graphic3d_AspectFillArea3d> anAspect = new Graphic3d_AspectFillArea3d();
  anAspect->SetInteriorStyle(Aspect_IS_SOLID);
  anAspect->SetShadingModel(Graphic3d_TOSM_UNLIT);
  aViewer.Display(MakeSquare(100), anAspect);

  // names of the X11 table with their sRGB bytes
  const struct
  {
    Quantity_NameOfColor Name;
    int R, G, B;
  } THE_COLORS[] = {
    { Quantity_NOC_RED, 255, 0, 0 },        { Quantity_NOC_GREEN, 0, 255, 0 },
    { Quantity_NOC_BLUE1, 0, 0, 255 },      { Quantity_NOC_GRAY50, 127, 127, 127 },
    { Quantity_NOC_ORANGE, 255, 165, 0 },   { Quantity_NOC_DEEPSKYBLUE3, 0, 154, 205 },
    { Quantity_NOC_GRAY15, 38, 38, 38 },    { Quantity_NOC_WHITE, 255, 255, 255 },
  };
  for (const auto& aCase : THE_COLORS)
  {
    anAspect->SetInteriorColor(Quantity_Color(aCase.Name));
    aViewer.Structures.front()->CStructure()->Groups().First()->SynchronizeAspects();
    Image_PixMap anImage;
    ASSERT_TRUE(aViewer.Dump(anImage));
    const Rgba aPix = PixelAt(anImage, 160, 120);
    EXPECT_EQ(aPix.R, aCase.R) << Quantity_Color::StringName(aCase.Name);
    EXPECT_EQ(aPix.G, aCase.G) << Quantity_Color::StringName(aCase.Name);
    EXPECT_EQ(aPix.B, aCase.B) << Quantity_Color::StringName(aCase.Name);
  }
}

TEST(OpenGl_Shading, LitFacesMatchTheLightingFormula)
{
  const gp_Dir aLightDir(0.3, -0.4, -0.866); // the direction the light travels
  const Quantity_Color aLightColor(0.9, 0.8, 0.7, Quantity_TOC_RGB);
  const Quantity_Color anAmbColor(0.3, 0.3, 0.4, Quantity_TOC_RGB);
  const Graphic3d_MaterialAspect aMat = physicMaterial();

  // on the CPU: emission + ambient + diffuse + Blinn-Phong specular (the eye along +Z)
  const gp_XYZ aNormal(0, 0, 1), aToEye(0, 0, 1);
  const gp_XYZ aToLight = -aLightDir.XYZ();
  const gp_XYZ aHalf = (aToLight + aToEye).Normalized();
  const Standard_Real aNdotL = std::max(aNormal.Dot(aToLight), 0.0);
  const Standard_Real aSpec = std::pow(std::max(aNormal.Dot(aHalf), 0.0), 128.0 * aMat.Shininess());
  const gp_XYZ aLight = rgbOf(aLightColor);
  const gp_XYZ anExpected = rgbOf(aMat.EmissiveColor()) + rgbOf(aMat.AmbientColor()).Multiplied(rgbOf(anAmbColor))
                          + rgbOf(aMat.DiffuseColor()).Multiplied(aLight) * aNdotL
                          + rgbOf(aMat.SpecularColor()).Multiplied(aLight) * aSpec;

  const Graphic3d_TypeOfShadingModel THE_MODELS[] = { Graphic3d_TOSM_VERTEX, Graphic3d_TOSM_FRAGMENT, Graphic3d_TOSM_FACET };
  for (Graphic3d_TypeOfShadingModel aModel : THE_MODELS)
  {
    Viewer aViewer;
    ASSERT_TRUE(aViewer.IsValid());
    LookDownZ(aViewer);
    quorvane::handle<Graphic3d_CLight> aDir = new Graphic3d_CLight(Graphic3d_TOLS_DIRECTIONAL);
    aDir->SetDirection(aLightDir);
    aDir->SetColor(aLightColor);
    quorvane::handle<Graphic3d_CLight> anAmb = new Graphic3d_CLight(Graphic3d_TOLS_AMBIENT);
    anAmb->SetColor(anAmbColor);
    setLights(aViewer, { aDir, anAmb });
    aViewer.Display(MakeSquare(100), litAspect(aModel, aMat));
    Image_PixMap anImage;
    ASSERT_TRUE(aViewer.Dump(anImage));
    for (const int aX : { 100, 160, 220 })
      expectNear(PixelAt(anImage, aX, 120), anExpected, "directional light");
  }
}

TEST(OpenGl_Shading, PositionalAndSpotLightsFallOffAsTheFormulaSays)
{
  // per fragment, so that each pixel has its own distance and angle to the light
  struct LightCase
  {
    const char* Name;
    Graphic3d_TypeOfLightSource Type;
    gp_Pnt Position;
    Standard_ShortReal ConstAtt, LinearAtt;
  } const THE_CASES[] = {
    { "positional", Graphic3d_TOLS_POSITIONAL, gp_Pnt(50, 20, 120), 1.0f, 0.004f },
    { "spot", Graphic3d_TOLS_SPOT, gp_Pnt(-30, 10, 150), 0.5f, 0.002f },
  };
  const Graphic3d_MaterialAspect aMat = physicMaterial();
  for (const LightCase& aCase : THE_CASES)
  {
    Viewer aViewer;
    ASSERT_TRUE(aViewer.IsValid());
    LookDownZ(aViewer);
    quorvane::handle<Graphic3d_CLight> aLight = new Graphic3d_CLight(aCase.Type);
    aLight->SetPosition(aCase.Position);
    aLight->SetAttenuation(aCase.ConstAtt, aCase.LinearAtt);
    const Standard_ShortReal aConcentration = 0.05f;
    const Standard_ShortReal anAngle = Standard_ShortReal(M_PI / 2.0);
    if (aCase.Type == Graphic3d_TOLS_SPOT)
    {
      aLight->SetDirection(gp_Dir(0.1, 0.0, -1.0));
      aLight->SetAngle(anAngle);
      aLight->SetConcentration(aConcentration);
    }
    setLights(aViewer, { aLight });
    aViewer.Display(MakeSquare(100), litAspect(Graphic3d_TOSM_FRAGMENT, aMat));
    Image_PixMap anImage;
    ASSERT_TRUE(aViewer.Dump(anImage));

    for (const int aPixX : { 90, 160, 230 })
    {
      for (const int aPixY : { 70, 150 })
      {
        // the point of the square under the pixel centre (orthographic, 1 pixel = 1 unit)
        const gp_XYZ aPoint(aPixX + 0.5 - 160.0, 120.0 - (aPixY + 0.5), 0.0);
        const gp_XYZ aDelta = aCase.Position.XYZ() - aPoint;
        const Standard_Real aDist = aDelta.Modulus();
        const gp_XYZ aToLight = aDelta / aDist;
        Standard_Real anAtten = 1.0 / (aCase.ConstAtt + aCase.LinearAtt * aDist);
        if (aCase.Type == Graphic3d_TOLS_SPOT)
        {
          const Standard_Real aCos = (-aToLight).Dot(gp_Dir(0.1, 0.0, -1.0).XYZ());
          anAtten = aCos < std::cos(anAngle * 0.5) ? 0.0 : anAtten * std::pow(aCos, aConcentration * 128.0);
        }
        const gp_XYZ aHalf = (aToLight + gp_XYZ(0, 0, 1)).Normalized();
        const Standard_Real aNdotL = std::max(aToLight.Z(), 0.0);
        const Standard_Real aSpec = aNdotL > 0.0 ? std::pow(std::max(aHalf.Z(), 0.0), 128.0 * aMat.Shininess()) : 0.0;
        const gp_XYZ anExpected = rgbOf(aMat.EmissiveColor()) + rgbOf(aMat.DiffuseColor()) * (aNdotL * anAtten)
                                + rgbOf(aMat.SpecularColor()) * (aSpec * anAtten);
        expectNear(PixelAt(anImage, aPixX, aPixY), anExpected, aCase.Name);
      }
    }
  }
}

TEST(OpenGl_Shading, MaterialOfTheAspectKindTakesTheInteriorColor)
{
  Viewer aViewer;
  ASSERT_TRUE(aViewer.IsValid());
  LookDownZ(aViewer);
  quorvane::handle<Graphic3d_CLight> aHead = new Graphic3d_CLight(Graphic3d_TOLS_DIRECTIONAL);
  aHead->SetHeadlight(Standard_True);
  aHead->SetDirection(gp_Dir(0, 0, -1));
  setLights(aViewer, { aHead });

  Graphic3d_MaterialAspect aMat(Graphic3d_NameOfMaterial_Plastified);
  ASSERT_TRUE(aMat.MaterialType(Graphic3d_MATERIAL_ASPECT));
  quorvane::handle<Graphic3d_AspectFillArea3d> anAspect = litAspect(Graphic3d_TOSM_FRAGMENT, aMat);
  const Quantity_Color anObj(0.2, 0.6, 0.1, Quantity_TOC_RGB);
  anAspect->SetInteriorColor(anObj);
  aViewer.Display(MakeSquare(100), anAspect);
  Image_PixMap anImage;
  ASSERT_TRUE(aViewer.Dump(anImage));

  // a headlight along the view: N.L = N.H = 1; coefficients times the object's colour, specular white
  const gp_XYZ anObjRgb = rgbOf(anObj);
  const gp_XYZ anExpected = rgbOf(aMat.EmissiveColor()).Multiplied(anObjRgb) + rgbOf(aMat.DiffuseColor()).Multiplied(anObjRgb)
                          + rgbOf(aMat.SpecularColor());
  expectNear(PixelAt(anImage, 160, 120), anExpected, "aspect material");
}

TEST(OpenGl_Shading, FacesWithoutNormalsAreShadedFlat)
{
  Viewer aViewer;
  ASSERT_TRUE(aViewer.IsValid());
  LookDownZ(aViewer);
  quorvane::handle<Graphic3d_CLight> aDir = new Graphic3d_CLight(Graphic3d_TOLS_DIRECTIONAL);
  aDir->SetDirection(gp_Dir(0.6, 0.0, -0.8));
  setLights(aViewer, { aDir });
  Graphic3d_MaterialAspect aMat = physicMaterial();
  aMat.SetSpecularColor(Quantity_Color(Quantity_NOC_BLACK));
  aViewer.Display(MakeSquare(100, 0, 0, 0, false), litAspect(Graphic3d_TOSM_VERTEX, aMat));
  Image_PixMap anImage;
  ASSERT_TRUE(aViewer.Dump(anImage));
  // the facet's own normal (+Z) is used: N.L = 0.8
  const gp_XYZ aKd(aMat.DiffuseColor().Red(), aMat.DiffuseColor().Green(), aMat.DiffuseColor().Blue());
  const gp_XYZ aKe(aMat.EmissiveColor().Red(), aMat.EmissiveColor().Green(), aMat.EmissiveColor().Blue());
  expectNear(PixelAt(anImage, 160, 120), aKe + aKd * 0.8, "flat facet");
}

TEST(OpenGl_Shading, DirectionalLightCastsShadowsWhenAsked)
{
  // a floor with a square above it; the light leans 30 degrees towards +X,
  // so the square's shadow falls from x = -1 to x = 59 on the floor
  const gp_Dir aLightDir(0.5, 0.0, -std::sqrt(3.0) / 2.0);
  const Graphic3d_MaterialAspect aMat = physicMaterial();
  const gp_XYZ anAmbient = rgbOf(aMat.EmissiveColor()) + rgbOf(aMat.AmbientColor());
  const Standard_Real aNdotL = std::sqrt(3.0) / 2.0;
  const gp_XYZ aHalf = (-aLightDir.XYZ() + gp_XYZ(0, 0, 1)).Normalized();
  const gp_XYZ aLit = anAmbient + rgbOf(aMat.DiffuseColor()) * aNdotL
                    + rgbOf(aMat.SpecularColor()) * std::pow(aHalf.Z(), 128.0 * aMat.Shininess());

  const struct
  {
    const char* Name;
    bool ToCast, IsEnabled;
    bool IsShadowed;
  } THE_CASES[] = {
    { "casting", true, true, true },
    { "not casting", false, true, false },
    { "shadows off in the view", true, false, false },
  };
  for (const auto& aCase : THE_CASES)
  {
    Viewer aViewer;
    ASSERT_TRUE(aViewer.IsValid());
    LookDownZ(aViewer);
    aViewer.View->ChangeRenderingParams().IsShadowEnabled = aCase.IsEnabled;
    quorvane::handle<Graphic3d_CLight> aDir = new Graphic3d_CLight(Graphic3d_TOLS_DIRECTIONAL);
    aDir->SetDirection(aLightDir);
    aDir->SetCastShadows(aCase.ToCast);
    setLights(aViewer, { aDir, new Graphic3d_CLight(Graphic3d_TOLS_AMBIENT) });
    quorvane::handle<Graphic3d_AspectFillArea3d> anAspect = litAspect(Graphic3d_TOSM_FRAGMENT, aMat);
    aViewer.Display(MakeSquare(100), anAspect);
    aViewer.Display(MakeSquare(30, 50), anAspect);
    Image_PixMap anImage;
    ASSERT_TRUE(aViewer.Dump(anImage));
    // pixel columns are 160 + x, rows 120 - y
    expectNear(PixelAt(anImage, 160 + 45, 120), aCase.IsShadowed ? anAmbient : aLit, aCase.Name);
    expectNear(PixelAt(anImage, 160 + 50, 140), aCase.IsShadowed ? anAmbient : aLit, aCase.Name);
    expectNear(PixelAt(anImage, 160 + 80, 120), aLit, aCase.Name);
    expectNear(PixelAt(anImage, 160 - 60, 120), aLit, aCase.Name);
    expectNear(PixelAt(anImage, 160, 120), aLit, aCase.Name); // the square itself
  }
}
