#ifndef AcisGeom_Records_HeaderFile
#define AcisGeom_Records_HeaderFile

#include "AcisGeom_GeomObject.h"
#include "AcisGeom_KeptRecord.h"

//! Curves of every kind ("straight-curve", "ellipse-curve", ...).
class AcisGeom_Curve : public AcisGeom_KeptRecord<AcisGeom_GeomObject>
{
  QRV_DEFINE_RTTI(AcisGeom_Curve, AcisGeom_GeomObject)
};

//! Surfaces of every kind ("plane-surface", "spline-surface", ...).
class AcisGeom_Surface : public AcisGeom_KeptRecord<AcisGeom_GeomObject>
{
  QRV_DEFINE_RTTI(AcisGeom_Surface, AcisGeom_GeomObject)
};

//! Curves in a surface's parameter space ("pcurve").
class AcisGeom_Pcurve : public AcisGeom_KeptRecord<AcisGeom_GeomObject>
{
  QRV_DEFINE_RTTI(AcisGeom_Pcurve, AcisGeom_GeomObject)
};

//! Points ("point").
class AcisGeom_APoint : public AcisGeom_KeptRecord<AcisGeom_GeomObject>
{
  QRV_DEFINE_RTTI(AcisGeom_APoint, AcisGeom_GeomObject)
};

//! Body transforms ("transform").
class AcisGeom_Transform : public AcisGeom_KeptRecord<AcisEnt_Entity>
{
  QRV_DEFINE_RTTI(AcisGeom_Transform, AcisEnt_Entity)
};

//! Patterns ("APATTERN").
class AcisGeom_APattern : public AcisGeom_KeptRecord<AcisEnt_Entity>
{
  QRV_DEFINE_RTTI(AcisGeom_APattern, AcisEnt_Entity)
};

#endif
