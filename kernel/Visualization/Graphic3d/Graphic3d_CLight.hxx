#ifndef Graphic3d_CLight_HeaderFile
#define Graphic3d_CLight_HeaderFile

#include <Graphic3d_TypeOfLightSource.hxx>
#include <Graphic3d_Vec4.hxx>
#include <Quantity_ColorRGBA.hxx>
#include <TCollection_AsciiString.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>

//! A light source: ambient, directional, positional (point) or spot. Each
//! setter checks that the parameter belongs to the type of the light and
//! that its value is in range, raising Standard_ProgramError with the
//! setter's name otherwise. Position and direction are in world space, or
//! in eye space for a headlight. The revision grows with every change so
//! that views know when to upload the light again.
class Graphic3d_CLight : public Standard_Transient
{
  QRV_DEFINE_RTTI(Graphic3d_CLight, Standard_Transient)
public:
  explicit Graphic3d_CLight(Graphic3d_TypeOfLightSource theType);

  Graphic3d_TypeOfLightSource Type() const { return myType; }

  //! Unique identifier, "Graphic3d_CLight_" followed by a counter.
  const TCollection_AsciiString& GetId() const { return myId; }

  const TCollection_AsciiString& Name() const { return myName; }
  void SetName(const TCollection_AsciiString& theName) { myName = theName; }

  Quantity_Color Color() const { return myColor.GetRGB(); }
  void SetColor(const Quantity_Color& theColor);

  Standard_Boolean IsEnabled() const { return myIsEnabled; }
  void SetEnabled(Standard_Boolean theIsOn);

  //! True when the light moves with the camera.
  Standard_Boolean IsHeadlight() const { return myIsHeadlight; }
  Standard_Boolean Headlight() const { return myIsHeadlight; }
  void SetHeadlight(Standard_Boolean theValue);

  Standard_Boolean ToCastShadows() const { return myToCastShadows; }
  //! Shadows are cast only by directional lights.
  void SetCastShadows(Standard_Boolean theToCast);

  //! Position of a positional or spot light.
  const gp_Pnt& Position() const { return myPosition; }
  void Position(Standard_Real& theX, Standard_Real& theY, Standard_Real& theZ) const
  {
    theX = myPosition.X();
    theY = myPosition.Y();
    theZ = myPosition.Z();
  }
  void SetPosition(const gp_Pnt& thePosition);
  void SetPosition(Standard_Real theX, Standard_Real theY, Standard_Real theZ) { SetPosition(gp_Pnt(theX, theY, theZ)); }

  //! Direction of a directional or spot light (towards which it shines).
  gp_Dir Direction() const { return gp_Dir(myDirection.x(), myDirection.y(), myDirection.z()); }
  void Direction(Standard_Real& theVx, Standard_Real& theVy, Standard_Real& theVz) const
  {
    theVx = myDirection.x();
    theVy = myDirection.y();
    theVz = myDirection.z();
  }
  void SetDirection(const gp_Dir& theDir);
  void SetDirection(Standard_Real theVx, Standard_Real theVy, Standard_Real theVz) { SetDirection(gp_Dir(theVx, theVy, theVz)); }

  //! Brightness multiplier, above 0.
  Standard_ShortReal Intensity() const { return myIntensity; }
  void SetIntensity(Standard_ShortReal theValue);

  //! Soft-shadow size: an angle for a directional light, a radius for positional and spot lights.
  Standard_ShortReal Smoothness() const { return mySmoothness; }
  //! Smoothing radius of a positional or spot light, not negative.
  void SetSmoothRadius(Standard_ShortReal theValue);
  //! Smoothing angle of a directional light, 0 .. pi/2.
  void SetSmoothAngle(Standard_ShortReal theValue);

  //! Distance attenuation of positional and spot lights: 1 / (constant + linear * distance).
  Standard_ShortReal ConstAttenuation() const { return myParams.x(); }
  Standard_ShortReal LinearAttenuation() const { return myParams.y(); }
  void Attenuation(Standard_Real& theConstAttenuation, Standard_Real& theLinearAttenuation) const
  {
    theConstAttenuation = myParams.x();
    theLinearAttenuation = myParams.y();
  }
  void SetAttenuation(Standard_ShortReal theConstAttenuation, Standard_ShortReal theLinearAttenuation);

  //! Cone angle of a spot light, in radians, within (0, pi).
  Standard_ShortReal Angle() const { return myParams.z(); }
  void SetAngle(Standard_ShortReal theAngle);

  //! Spot concentration exponent in 0 .. 1.
  Standard_ShortReal Concentration() const { return myParams.w(); }
  void SetConcentration(Standard_ShortReal theConcentration);

  //! Range of positional and spot lights; 0 is unlimited.
  Standard_ShortReal Range() const { return myRange; }
  void SetRange(Standard_ShortReal theValue);

  //! Counter of changes.
  Standard_Size Revision() const { return myRevision; }

  //! Data in the layout the driver uploads: colour with intensity in alpha,
  //! direction, and (constant, linear attenuation, cos of half the cone angle, concentration).
  const Graphic3d_Vec4& PackedColor() const { return myColor; }
  const Graphic3d_Vec4& PackedDirection() const { return myDirection; }
  const Graphic3d_Vec4& PackedParams() const { return myParams; }

private:
  void checkType(Standard_Boolean theIsOk, const char* theWhere) const;
  void changed() { ++myRevision; }

private:
  TCollection_AsciiString myId;
  TCollection_AsciiString myName;
  gp_Pnt myPosition;
  Quantity_ColorRGBA myColor;
  Graphic3d_Vec4 myDirection;
  Graphic3d_Vec4 myParams;
  Standard_ShortReal mySmoothness;
  Standard_ShortReal myIntensity;
  Standard_ShortReal myRange;
  Graphic3d_TypeOfLightSource myType;
  Standard_Size myRevision;
  Standard_Boolean myIsHeadlight;
  Standard_Boolean myIsEnabled;
  Standard_Boolean myToCastShadows;
};

#endif
