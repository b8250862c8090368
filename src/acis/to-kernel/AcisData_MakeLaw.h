#ifndef AcisData_MakeLaw_HeaderFile
#define AcisData_MakeLaw_HeaderFile

#include "AcisData_MakeGeometry.h"

#include <AcisLaw_LawEnt.h>

//! Prepares laws for evaluation: the geometry each law datum refers to
//! becomes the kernel object the law evaluates ("SURF" a surface, "EDGE"
//! a curve, "TRANS" a placement); the laws of a "PATTERN" datum are
//! prepared the same way.
class AcisData_MakeLaw : public AcisData_MakeGeometry
{
public:
  using AcisData_MakeGeometry::AcisData_MakeGeometry;

  //! False when theLaw has no law data, or a datum's geometry did not
  //! translate or is of a kind not translated here ("PCURVE", which needs
  //! the face it lies on, and "WIRE").
  bool Build(const quorvane::handle<AcisLaw_LawEnt>& theLaw, int theDepth = 0);
};

#endif
