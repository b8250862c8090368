#ifndef DxfEnt_Text_HeaderFile
#define DxfEnt_Text_HeaderFile

#include "DxfSection_Object.h"

#include <gp_XYZ.hxx>

//! One line of text.
class DxfEnt_Text : public DxfSection_Entity
{
  QRV_DEFINE_RTTI(DxfEnt_Text, DxfSection_Entity)
public:
  double Thickness = 0.0;
  gp_XYZ FirstAlignPoint;
  double TextHeight = 0.0;
  quorvane::handle<TCollection_HAsciiString> String;
  double TextRotation = 0.0;
  double XScaleFactorWidth = 1.0;
  double ObliqueAngle = 0.0;
  quorvane::handle<TCollection_HAsciiString> Style = new TCollection_HAsciiString("STANDARD");
  int GenerationFlags = 0;
  int HJustificationType = 0;
  gp_XYZ SecondAlignPoint = gp_XYZ(-1e100, -1e100, -1e100); //!< all -1e100: none given
  gp_XYZ ExtrusionDir = gp_XYZ(0.0, 0.0, 1.0);
  int VJustificationType = 0;
};

//! An attribute of a block reference.
class DxfEnt_Attrib : public DxfSection_Entity
{
  QRV_DEFINE_RTTI(DxfEnt_Attrib, DxfSection_Entity)
public:
  double Thickness = 0.0;
  gp_XYZ StartPoint;
  double TextHeight = 0.0;
  quorvane::handle<TCollection_HAsciiString> DefaultValue;
  quorvane::handle<TCollection_HAsciiString> AttributeTag;
  int AttributeFlags = 0;
  int FieldLength = 0;
  double TextRotation = 0.0;
  double RelativeX = 1.0;
  double ObliqueAngle = 0.0;
  quorvane::handle<TCollection_HAsciiString> TextStyleName = new TCollection_HAsciiString("STANDARD");
  int TextGenFlags = 0;
  int HTextJustif = 0;
  int VTextJustif = 0;
  gp_XYZ AlignPoint = gp_XYZ(-1e100, -1e100, -1e100); //!< all -1e100: none given
  gp_XYZ ExtrusionDir = gp_XYZ(0.0, 0.0, 1.0);
};

#endif
