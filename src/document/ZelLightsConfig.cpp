#include <ZelLightsConfig.h>

#include <gp_Dir.hxx>

#include <cmath>

namespace
{
  TCollection_AsciiString realText(const double theValue)
  {
    return TCollection_AsciiString(theValue);
  }

  TCollection_AsciiString xyzText(const double theX, const double theY, const double theZ)
  {
    return realText(theX) + " " + realText(theY) + " " + realText(theZ);
  }

  TCollection_AsciiString colorText(const Quantity_Color& theColor)
  {
    return xyzText(theColor.Red(), theColor.Green(), theColor.Blue()) + " ["
         + Quantity_Color::StringName(theColor.Name()) + "]";
  }

  TCollection_AsciiString positionText(const Graphic3d_CLight& theLight)
  {
    double anX = 0.0, anY = 0.0, aZ = 0.0;
    theLight.Position(anX, anY, aZ);
    return xyzText(anX, anY, aZ);
  }

  // Normalised in double precision; a null direction raises through gp_Dir.
  TCollection_AsciiString directionText(const Graphic3d_CLight& theLight)
  {
    double anX = 0.0, anY = 0.0, aZ = 0.0;
    theLight.Direction(anX, anY, aZ);
    const gp_Dir aDir(anX, anY, aZ);
    return xyzText(aDir.X(), aDir.Y(), aDir.Z());
  }

  double toDegrees(const double theRadians)
  {
    return theRadians * 180.0 / M_PI;
  }

  TCollection_AsciiString attenuationText(const Graphic3d_CLight& theLight)
  {
    return TCollection_AsciiString("\n Const Attenuation: ") + realText(theLight.ConstAttenuation())
         + "\n Linear Attenuation: " + realText(theLight.LinearAttenuation());
  }
}

TCollection_AsciiString ZelLightsConfig::LightToString(const Graphic3d_CLight& theLight)
{
  const TCollection_AsciiString aHead = theLight.IsHeadlight() ? "Head " : "";
  const TCollection_AsciiString aCommon = TCollection_AsciiString("\n Color: ") + colorText(theLight.Color())
                                        + "\n Intensity: " + realText(theLight.Intensity());
  switch (static_cast<int>(theLight.Type()))
  {
    case Graphic3d_TOLS_AMBIENT:
      return TCollection_AsciiString("Ambient Light") + aCommon;
    case Graphic3d_TOLS_DIRECTIONAL:
      return TCollection_AsciiString("Directional ") + aHead + "Light" + aCommon + "\n Position: "
           + positionText(theLight) + "\n Direction: " + directionText(theLight) + "\n Smooth Angle: "
           + realText(toDegrees(theLight.Smoothness())) + " deg";
    case Graphic3d_TOLS_POSITIONAL:
      return TCollection_AsciiString("Point ") + aHead + "Light" + aCommon + "\n Position: " + positionText(theLight)
           + attenuationText(theLight) + "\n Smooth Radius: " + realText(theLight.Smoothness());
    case Graphic3d_TOLS_SPOT:
      return TCollection_AsciiString("Spot ") + aHead + "Light" + aCommon + "\n Position: " + positionText(theLight)
           + "\n Direction: " + directionText(theLight) + attenuationText(theLight) + "\n Angle: "
           + realText(toDegrees(theLight.Angle())) + "\n Exponent: " + realText(theLight.Concentration());
    default:
      break;
  }
  return TCollection_AsciiString("Light source of unknown type ")
       + TCollection_AsciiString(static_cast<int>(theLight.Type()));
}
