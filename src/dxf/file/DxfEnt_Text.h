#ifndef DxfEnt_Text_HeaderFile
#define DxfEnt_Text_HeaderFile

#include "DxfSection_Object.h"

#include <TColStd_HSequenceOfHAsciiString.hxx>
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

//! An attribute definition of a block.
class DxfEnt_AttDef : public DxfSection_Entity
{
  QRV_DEFINE_RTTI(DxfEnt_AttDef, DxfSection_Entity)
public:
  double Thickness = 0.0;
  gp_XYZ FirstAlignPoint;
  double TextHeight = 0.0;
  quorvane::handle<TCollection_HAsciiString> DefaultValue;
  double TextRotation = 0.0;
  double RelativeX = 1.0;
  double ObliqueAngle = 0.0;
  quorvane::handle<TCollection_HAsciiString> TextStyleName = new TCollection_HAsciiString("STANDARD");
  int TextGenFlags = 0;
  int HTextJustif = 0;
  gp_XYZ SecondAlignPoint = gp_XYZ(-1e100, -1e100, -1e100); //!< all -1e100: none given
  gp_XYZ ExtrusionDir = gp_XYZ(0.0, 0.0, 1.0);
  quorvane::handle<TCollection_HAsciiString> PromptString;
  quorvane::handle<TCollection_HAsciiString> TagString;
  int AttributeFlags = 0;
  int FieldLength = 0;
  int VTextJustif = 0;
};

//! A paragraph of text with its formatting codes. The whole text is the
//! pieces of ExtText in order followed by Text; they are kept apart.
class DxfEnt_MText : public DxfSection_Entity
{
  QRV_DEFINE_RTTI(DxfEnt_MText, DxfSection_Entity)
public:
  gp_XYZ Position;
  double Height = 0.0;
  double RectWidth = 0.0;
  int AttachPoint = 0;
  int Direction = 0;
  quorvane::handle<TCollection_HAsciiString> Text;
  quorvane::handle<TColStd_HSequenceOfHAsciiString> ExtText;
  quorvane::handle<TCollection_HAsciiString> Style = new TCollection_HAsciiString("STANDARD");
  gp_XYZ ExtrusionDir = gp_XYZ(0.0, 0.0, 1.0);
  gp_XYZ XAxis = gp_XYZ(1.0, 0.0, 0.0);
  double CharWidth = -1e100;
  double RectHeight = -1e100;
  double Angle = 0.0;
  int LineSpacingStyle = -1;
  double LineSpacingFactor = 1.0;
};

//! A feature control frame, kept as its text.
class DxfEnt_Tolerance : public DxfSection_Entity
{
  QRV_DEFINE_RTTI(DxfEnt_Tolerance, DxfSection_Entity)
public:
  quorvane::handle<TCollection_HAsciiString> StyleName;
  gp_XYZ InsertionPoint;
  quorvane::handle<TCollection_HAsciiString> StringRepresent;
  gp_XYZ ExtrusionDir = gp_XYZ(0.0, 0.0, 1.0);
  gp_XYZ XAxisDirection;
};

#endif
