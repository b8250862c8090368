#ifndef AcisGeom_Analytic_HeaderFile
#define AcisGeom_Analytic_HeaderFile

#include "AcisGeom_Records.h"

//! A straight line ("straight-curve"): root point and unit direction; its
//! range is a length along the line.
class AcisGeom_Straight : public AcisGeom_Curve
{
  QRV_DEFINE_RTTI(AcisGeom_Straight, AcisGeom_Curve)
public:
  AcisGeom_Straight();
  static const char* SatId(bool theFull) { return theFull ? "straight-curve" : "straight"; }
  gp_XYZ Root;
  gp_XYZ Direction;

protected:
  bool readOwn(AcisEnt_Reader& theReader) override;
  void writeOwn(AcisEnt_Writer& theWriter) const override;
};

//! An ellipse ("ellipse-curve"): centre, unit normal, major axis (whose
//! length is the major radius) and the ratio of the minor radius to it.
class AcisGeom_Ellipse : public AcisGeom_Curve
{
  QRV_DEFINE_RTTI(AcisGeom_Ellipse, AcisGeom_Curve)
public:
  AcisGeom_Ellipse();
  static const char* SatId(bool theFull) { return theFull ? "ellipse-curve" : "ellipse"; }
  gp_XYZ Centre;
  gp_XYZ Normal;
  gp_XYZ MajorAxis;
  double Ratio = 1.0;

  //! The fields of an ellipse where a cone holds them, without record.
  bool ReadOwn(AcisEnt_Reader& theReader) { return readOwn(theReader); }

protected:
  bool readOwn(AcisEnt_Reader& theReader) override;
  void writeOwn(AcisEnt_Writer& theWriter) const override;
};

//! Whether v runs the other way round a surface ("reverse_v").
enum AcisGeom_VSense
{
  AcisGeom_ForwardV = 0,
  AcisGeom_ReverseV = 1
};

//! A plane ("plane-surface"): root point, unit normal, u derivative (from
//! version 103; before it, and where the file's is zero, the X direction
//! of the placement the normal gives) and the v sense.
class AcisGeom_Plane : public AcisGeom_Surface
{
  QRV_DEFINE_RTTI(AcisGeom_Plane, AcisGeom_Surface)
public:
  AcisGeom_Plane();
  static const char* SatId(bool theFull) { return theFull ? "plane-surface" : "plane"; }
  gp_XYZ Root;
  gp_XYZ Normal;
  gp_XYZ UDerivative;
  AcisGeom_VSense VSense = AcisGeom_ForwardV;

protected:
  bool readOwn(AcisEnt_Reader& theReader) override;
  void writeOwn(AcisEnt_Writer& theWriter) const override;
};

//! A cone or cylinder ("cone-surface"): its base ellipse (written inside
//! the record), the sine and cosine of its half angle, the u parameter
//! scale (from version 400) and the u sense (from version 103).
class AcisGeom_Cone : public AcisGeom_Surface
{
  QRV_DEFINE_RTTI(AcisGeom_Cone, AcisGeom_Surface)
public:
  AcisGeom_Cone();
  static const char* SatId(bool theFull) { return theFull ? "cone-surface" : "cone"; }
  quorvane::handle<AcisGeom_Ellipse> Base;
  double Sine = 0.0;
  double Cosine = 1.0;
  double UScale = 1.0;
  bool IsUReversed = false;

protected:
  bool readOwn(AcisEnt_Reader& theReader) override;
  void writeOwn(AcisEnt_Writer& theWriter) const override;
};

//! A sphere ("sphere-surface"): centre, radius (negative when reversed),
//! the directions of the uv origin and the pole (from version 103) and
//! the v sense.
class AcisGeom_Sphere : public AcisGeom_Surface
{
  QRV_DEFINE_RTTI(AcisGeom_Sphere, AcisGeom_Surface)
public:
  AcisGeom_Sphere();
  static const char* SatId(bool theFull) { return theFull ? "sphere-surface" : "sphere"; }
  gp_XYZ Centre;
  double Radius = 0.0;
  gp_XYZ UVOrigin;
  gp_XYZ Pole;
  AcisGeom_VSense VSense = AcisGeom_ForwardV;

protected:
  bool readOwn(AcisEnt_Reader& theReader) override;
  void writeOwn(AcisEnt_Writer& theWriter) const override;
};

//! A torus ("torus-surface"): centre, unit normal, major and minor radius
//! (either may be negative), the direction of the uv origin (from version
//! 103) and the v sense.
class AcisGeom_Torus : public AcisGeom_Surface
{
  QRV_DEFINE_RTTI(AcisGeom_Torus, AcisGeom_Surface)
public:
  AcisGeom_Torus();
  static const char* SatId(bool theFull) { return theFull ? "torus-surface" : "torus"; }
  gp_XYZ Centre;
  gp_XYZ Normal;
  double MajorRadius = 0.0;
  double MinorRadius = 0.0;
  gp_XYZ UVOrigin;
  AcisGeom_VSense VSense = AcisGeom_ForwardV;

protected:
  bool readOwn(AcisEnt_Reader& theReader) override;
  void writeOwn(AcisEnt_Writer& theWriter) const override;
};

//! A curve, surface or transform that a record holds inline, of the kind
//! theKeyword ("straight", "ellipse", "plane", "cone", "sphere", "torus",
//! "transform", short or full), its own fields read at the reader's cursor
//! and nothing after them; null for another kind or fields that do not read.
quorvane::handle<AcisEnt_AcisObject> AcisGeom_ReadInline(const std::string& theKeyword, AcisEnt_Reader& theReader);

#endif
