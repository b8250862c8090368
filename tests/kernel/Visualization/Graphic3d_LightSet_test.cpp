#include <Graphic3d_LightSet.hxx>
#include <Standard_OutOfRange.hxx>
#include <Standard_ProgramError.hxx>
#include <V3d_AmbientLight.hxx>
#include <V3d_DirectionalLight.hxx>
#include <V3d_PositionalLight.hxx>
#include <V3d_SpotLight.hxx>

#include <gtest/gtest.h>

#include <functional>

TEST(Graphic3d_CLight, SettersCheckTheTypeAndTheRange)
{
  struct Case
  {
    const char* Name;
    Graphic3d_TypeOfLightSource Type;
    std::function<void(Graphic3d_CLight&)> Call;
    bool IsRefused;
  };
  const Case aCases[] = {
    { "direction of an ambient light", Graphic3d_TOLS_AMBIENT, [](Graphic3d_CLight& theLight) { theLight.SetDirection(gp_Dir(1, 0, 0)); }, true },
    { "position of a directional light", Graphic3d_TOLS_DIRECTIONAL, [](Graphic3d_CLight& theLight) { theLight.SetPosition(gp_Pnt(1, 0, 0)); }, true },
    { "position of a spot", Graphic3d_TOLS_SPOT, [](Graphic3d_CLight& theLight) { theLight.SetPosition(gp_Pnt(1, 0, 0)); }, false },
    { "smooth angle of 90 degrees", Graphic3d_TOLS_DIRECTIONAL, [](Graphic3d_CLight& theLight) { theLight.SetSmoothAngle(1.5707963f); }, false },
    { "smooth angle beyond 90 degrees", Graphic3d_TOLS_DIRECTIONAL, [](Graphic3d_CLight& theLight) { theLight.SetSmoothAngle(1.6f); }, true },
    { "smooth radius of a directional light", Graphic3d_TOLS_DIRECTIONAL, [](Graphic3d_CLight& theLight) { theLight.SetSmoothRadius(1.0f); }, true },
    { "negative smooth radius", Graphic3d_TOLS_POSITIONAL, [](Graphic3d_CLight& theLight) { theLight.SetSmoothRadius(-1.0f); }, true },
    { "zero attenuation", Graphic3d_TOLS_POSITIONAL, [](Graphic3d_CLight& theLight) { theLight.SetAttenuation(0.0f, 0.0f); }, true },
    { "negative attenuation", Graphic3d_TOLS_SPOT, [](Graphic3d_CLight& theLight) { theLight.SetAttenuation(1.0f, -0.5f); }, true },
    { "spot angle of pi", Graphic3d_TOLS_SPOT, [](Graphic3d_CLight& theLight) { theLight.SetAngle(3.1415927f); }, true },
    { "spot angle of 0", Graphic3d_TOLS_SPOT, [](Graphic3d_CLight& theLight) { theLight.SetAngle(0.0f); }, true },
    { "concentration above 1", Graphic3d_TOLS_SPOT, [](Graphic3d_CLight& theLight) { theLight.SetConcentration(1.5f); }, true },
    { "zero intensity", Graphic3d_TOLS_AMBIENT, [](Graphic3d_CLight& theLight) { theLight.SetIntensity(0.0f); }, true },
    { "headlight flag of an ambient light", Graphic3d_TOLS_AMBIENT, [](Graphic3d_CLight& theLight) { theLight.SetHeadlight(false); }, false },
  };
  for (const Case& aCase : aCases)
  {
    Graphic3d_CLight aLight(aCase.Type);
    const Standard_Size aRevision = aLight.Revision();
    bool isRefused = false;
    try
    {
      aCase.Call(aLight);
    }
    catch (const Standard_Failure&)
    {
      isRefused = true;
    }
    EXPECT_EQ(aCase.IsRefused, isRefused) << aCase.Name;
    if (aCase.IsRefused)
    {
      EXPECT_EQ(aRevision, aLight.Revision()) << aCase.Name << ": a refused value changes nothing";
    }
  }

  V3d_SpotLight aSpot(gp_Pnt(1, 2, 3), gp_Dir(0, 0, -1));
  aSpot.SetAttenuation(1.0f, 0.25f);
  aSpot.SetAngle(0.5f);
  aSpot.SetConcentration(0.3f);
  EXPECT_FLOAT_EQ(0.25f, aSpot.LinearAttenuation());
  EXPECT_FLOAT_EQ(0.5f, aSpot.Angle());
  EXPECT_FLOAT_EQ(0.3f, aSpot.Concentration());
  EXPECT_NEAR(2.0, aSpot.Position().Y(), 1e-12);
  EXPECT_NE(V3d_AmbientLight().GetId(), V3d_AmbientLight().GetId());
}

TEST(Graphic3d_LightSet, KeepsOrderAndTracksChangesOfItsLights)
{
  Graphic3d_LightSet aSet;
  quorvane::handle<Graphic3d_CLight> anAmbient = new V3d_AmbientLight(Quantity_NOC_WHITE);
  anAmbient->SetIntensity(0.5f);
  quorvane::handle<Graphic3d_CLight> aKey = new V3d_DirectionalLight(gp_Dir(0, 0, -1));
  quorvane::handle<Graphic3d_CLight> aFill = new V3d_PositionalLight(gp_Pnt(0, 0, 10));
  EXPECT_TRUE(aSet.Add(anAmbient));
  EXPECT_TRUE(aSet.Add(aKey));
  EXPECT_TRUE(aSet.Add(aFill));
  EXPECT_FALSE(aSet.Add(aKey));
  EXPECT_EQ(3, aSet.Extent());

  const Standard_Size aFirst = aSet.UpdateRevision();
  EXPECT_EQ(aFirst, aSet.UpdateRevision()) << "nothing changed";
  EXPECT_EQ(3, aSet.NbEnabled());
  EXPECT_STREQ("adp", aSet.KeyEnabledLong().ToCString());
  EXPECT_NEAR(0.5f, aSet.AmbientColor().r(), 1e-6);

  aKey->SetEnabled(Standard_False);
  const Standard_Size aSecond = aSet.UpdateRevision();
  EXPECT_NE(aFirst, aSecond) << "a light changed";
  EXPECT_EQ(2, aSet.NbEnabled());
  EXPECT_EQ(0, aSet.NbEnabledLightsOfType(Graphic3d_TOLS_DIRECTIONAL));
  Standard_Integer aNbShown = 0;
  for (Graphic3d_LightSet::Iterator aLightIter(aSet, Graphic3d_LightSet::IterationFilter_ExcludeDisabledAndAmbient); aLightIter.More(); aLightIter.Next())
    ++aNbShown;
  EXPECT_EQ(1, aNbShown);

  // Removing keeps the order of the rest.
  EXPECT_TRUE(aSet.Remove(anAmbient));
  EXPECT_FALSE(aSet.Remove(anAmbient));
  EXPECT_EQ(aKey, aSet.Value(1));
  EXPECT_EQ(aFill, aSet.Value(2));
  EXPECT_NE(aSecond, aSet.UpdateRevision());

  // A light of a kind outside the list is kept but counts as no kind.
  quorvane::handle<Graphic3d_CLight> anOdd = new Graphic3d_CLight(Graphic3d_TypeOfLightSource(9));
  EXPECT_TRUE(aSet.Add(anOdd));
  aSet.UpdateRevision();
  EXPECT_EQ(1, aSet.NbEnabled());
  EXPECT_EQ(0, aSet.NbEnabledLightsOfType(Graphic3d_TypeOfLightSource(9)));
  aSet.Remove(anOdd);

  // A copy by value keeps the lights.
  const Graphic3d_LightSet aCopy = aSet;
  EXPECT_EQ(2, aCopy.Extent());
  EXPECT_TRUE(aCopy.Contains(aFill));
}
