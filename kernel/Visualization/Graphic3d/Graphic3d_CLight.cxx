#include <Graphic3d_CLight.hxx>

#include <Standard_ProgramError.hxx>

#include <atomic>
#include <cmath>

namespace
{
  std::atomic<Standard_Integer> THE_LIGHT_COUNTER(0);

  const Standard_ShortReal THE_HALF_PI = Standard_ShortReal(M_PI / 2.0);
  const Standard_ShortReal THE_PI = Standard_ShortReal(M_PI);
}

Graphic3d_CLight::Graphic3d_CLight(Graphic3d_TypeOfLightSource theType)
: myPosition(0.0, 0.0, 0.0),
  myColor(1.0f, 1.0f, 1.0f, 1.0f),
  myDirection(0.0f, 0.0f, -1.0f, 0.0f),
  myParams(1.0f, 0.0f, Standard_ShortReal(M_PI / 6.0), 1.0f),
  mySmoothness(0.0f),
  myIntensity(1.0f),
  myRange(0.0f),
  myType(theType),
  myRevision(0),
  myIsHeadlight(Standard_False),
  myIsEnabled(Standard_True),
  myToCastShadows(Standard_False)
{
  myId = TCollection_AsciiString("Graphic3d_CLight_") + TCollection_AsciiString(++THE_LIGHT_COUNTER);
  if (myType == Graphic3d_TOLS_DIRECTIONAL)
    myParams.SetValues(1.0f, 0.0f, 0.0f, 0.0f);
  else if (myType == Graphic3d_TOLS_POSITIONAL)
    myParams.SetValues(1.0f, 0.0f, 0.0f, 0.0f);
}

void Graphic3d_CLight::checkType(Standard_Boolean theIsOk, const char* theWhere) const
{
  if (!theIsOk)
    throw Standard_ProgramError(theWhere);
}

void Graphic3d_CLight::SetColor(const Quantity_Color& theColor)
{
  myColor.SetRGB(theColor);
  changed();
}

void Graphic3d_CLight::SetEnabled(Standard_Boolean theIsOn)
{
  if (myIsEnabled != theIsOn)
  {
    myIsEnabled = theIsOn;
    changed();
  }
}

void Graphic3d_CLight::SetHeadlight(Standard_Boolean theValue)
{
  // Accepted for ambient lights too, where it has no effect: stored light
  // records carry the flag for every type.
  if (myIsHeadlight != theValue)
  {
    myIsHeadlight = theValue;
    changed();
  }
}

void Graphic3d_CLight::SetCastShadows(Standard_Boolean theToCast)
{
  checkType(myType == Graphic3d_TOLS_DIRECTIONAL, "Graphic3d_CLight::SetCastShadows(), incorrect light type");
  myToCastShadows = theToCast;
  changed();
}

void Graphic3d_CLight::SetPosition(const gp_Pnt& thePosition)
{
  checkType(myType == Graphic3d_TOLS_POSITIONAL || myType == Graphic3d_TOLS_SPOT,
            "Graphic3d_CLight::SetPosition(), incorrect light type");
  myPosition = thePosition;
  changed();
}

void Graphic3d_CLight::SetDirection(const gp_Dir& theDir)
{
  checkType(myType == Graphic3d_TOLS_DIRECTIONAL || myType == Graphic3d_TOLS_SPOT,
            "Graphic3d_CLight::SetDirection(), incorrect light type");
  myDirection.SetValues(Standard_ShortReal(theDir.X()), Standard_ShortReal(theDir.Y()), Standard_ShortReal(theDir.Z()), 0.0f);
  changed();
}

void Graphic3d_CLight::SetIntensity(Standard_ShortReal theValue)
{
  if (!(theValue > 0.0f))
    throw Standard_OutOfRange("Graphic3d_CLight::SetIntensity(), Negative value for intensity");
  myIntensity = theValue;
  myColor.SetAlpha(theValue);
  changed();
}

void Graphic3d_CLight::SetSmoothRadius(Standard_ShortReal theValue)
{
  checkType(myType == Graphic3d_TOLS_POSITIONAL || myType == Graphic3d_TOLS_SPOT,
            "Graphic3d_CLight::SetSmoothRadius(), incorrect light type");
  if (theValue < 0.0f)
    throw Standard_OutOfRange("Graphic3d_CLight::SetSmoothRadius(), Bad value for smoothing radius");
  mySmoothness = theValue;
  changed();
}

void Graphic3d_CLight::SetSmoothAngle(Standard_ShortReal theValue)
{
  checkType(myType == Graphic3d_TOLS_DIRECTIONAL, "Graphic3d_CLight::SetSmoothAngle(), incorrect light type");
  if (theValue < 0.0f || theValue > THE_HALF_PI)
    throw Standard_OutOfRange("Graphic3d_CLight::SetSmoothAngle(), Bad value for smoothing angle");
  mySmoothness = theValue;
  changed();
}

void Graphic3d_CLight::SetAttenuation(Standard_ShortReal theConstAttenuation, Standard_ShortReal theLinearAttenuation)
{
  checkType(myType == Graphic3d_TOLS_POSITIONAL || myType == Graphic3d_TOLS_SPOT,
            "Graphic3d_CLight::SetAttenuation(), incorrect light type");
  if (theConstAttenuation < 0.0f || theLinearAttenuation < 0.0f
   || theConstAttenuation + theLinearAttenuation == 0.0f)
  {
    throw Standard_OutOfRange("Graphic3d_CLight::SetAttenuation(), bad coefficient value");
  }
  myParams.x() = theConstAttenuation;
  myParams.y() = theLinearAttenuation;
  changed();
}

void Graphic3d_CLight::SetAngle(Standard_ShortReal theAngle)
{
  checkType(myType == Graphic3d_TOLS_SPOT, "Graphic3d_CLight::SetAngle(), incorrect light type");
  if (!(theAngle > 0.0f) || !(theAngle < THE_PI))
    throw Standard_OutOfRange("Graphic3d_CLight::SetAngle(), bad angle");
  myParams.z() = theAngle;
  changed();
}

void Graphic3d_CLight::SetConcentration(Standard_ShortReal theConcentration)
{
  checkType(myType == Graphic3d_TOLS_SPOT, "Graphic3d_CLight::SetConcentration(), incorrect light type");
  if (theConcentration < 0.0f || theConcentration > 1.0f)
    throw Standard_OutOfRange("Graphic3d_CLight::SetConcentration(), bad coefficient value");
  myParams.w() = theConcentration;
  changed();
}

void Graphic3d_CLight::SetRange(Standard_ShortReal theValue)
{
  checkType(myType == Graphic3d_TOLS_POSITIONAL || myType == Graphic3d_TOLS_SPOT,
            "Graphic3d_CLight::SetRange(), incorrect light type");
  if (theValue < 0.0f)
    throw Standard_OutOfRange("Graphic3d_CLight::SetRange(), Bad value for falloff range");
  myRange = theValue;
  changed();
}
