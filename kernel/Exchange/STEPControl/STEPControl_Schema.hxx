#ifndef STEPControl_Schema_HeaderFile
#define STEPControl_Schema_HeaderFile

#include <Standard_TypeDef.hxx>

//! The schemas a STEP file is written in, numbered as "write.step.schema"
//! takes them (1 to 5).
enum STEPControl_Schema : int
{
  STEPControl_Schema_AP214CD = 1,
  STEPControl_Schema_AP214DIS = 2,
  STEPControl_Schema_AP203 = 3,
  STEPControl_Schema_AP214IS = 4,
  STEPControl_Schema_AP242DIS = 5
};

#endif
