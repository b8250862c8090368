#ifndef DxfEnt_Body_HeaderFile
#define DxfEnt_Body_HeaderFile

#include "DxfSection_Object.h"

#include <AcisData_AcisModel.h>

//! A solid-modeler body: its embedded ACIS data held as an ACIS model, made
//! anew into ACIS text at every write.
class DxfEnt_Body : public DxfSection_Entity
{
  QRV_DEFINE_RTTI(DxfEnt_Body, DxfSection_Entity)
public:
  int VersionNumber = 0;
  quorvane::handle<AcisData_AcisModel> Data;
};

class DxfEnt_Region : public DxfEnt_Body
{
  QRV_DEFINE_RTTI(DxfEnt_Region, DxfEnt_Body)
};

class DxfEnt_Solid3d : public DxfEnt_Body
{
  QRV_DEFINE_RTTI(DxfEnt_Solid3d, DxfEnt_Body)
};

//! A surface of any kind: records of the six kind names are read as this
//! class and written back as "SURFACE".
class DxfEnt_Surface : public DxfEnt_Body
{
  QRV_DEFINE_RTTI(DxfEnt_Surface, DxfEnt_Body)
};

// The kinds of surface, known to the registry by their type names.
class DxfEnt_ExtrudedSurface : public DxfEnt_Surface
{
  QRV_DEFINE_RTTI(DxfEnt_ExtrudedSurface, DxfEnt_Surface)
};

class DxfEnt_LoftedSurface : public DxfEnt_Surface
{
  QRV_DEFINE_RTTI(DxfEnt_LoftedSurface, DxfEnt_Surface)
};

class DxfEnt_NurbsSurface : public DxfEnt_Surface
{
  QRV_DEFINE_RTTI(DxfEnt_NurbsSurface, DxfEnt_Surface)
};

class DxfEnt_PlaneSurface : public DxfEnt_Surface
{
  QRV_DEFINE_RTTI(DxfEnt_PlaneSurface, DxfEnt_Surface)
};

class DxfEnt_RevolvedSurface : public DxfEnt_Surface
{
  QRV_DEFINE_RTTI(DxfEnt_RevolvedSurface, DxfEnt_Surface)
};

class DxfEnt_SweptSurface : public DxfEnt_Surface
{
  QRV_DEFINE_RTTI(DxfEnt_SweptSurface, DxfEnt_Surface)
};

#endif
