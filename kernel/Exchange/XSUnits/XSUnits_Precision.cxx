#include <XSUnits_Precision.hxx>

#include <Interface_Static.hxx>
#include <Precision.hxx>

#include <algorithm>
#include <cmath>

namespace
{
  bool isUsable(const Standard_Real theValue)
  {
    return std::isfinite(theValue) && theValue > 0.0;
  }

  // A parameter value a user may have set to anything.
  Standard_Real parameter(const Standard_CString theName, const Standard_Real theDefault)
  {
    const Standard_Real aValue = Interface_Static::IsPresent(theName) ? Interface_Static::RVal(theName) : theDefault;
    return isUsable(aValue) ? aValue : theDefault;
  }

  Standard_Integer mode(const Standard_CString theName)
  {
    return Interface_Static::IsPresent(theName) ? Interface_Static::IVal(theName) : 0;
  }

  Standard_Real bounded(const Standard_Real theValue)
  {
    return std::max(theValue, Precision::Confusion());
  }

  enum { Mode_File = 0, Mode_User = 1 };
  enum { Mode_Preferred = 0, Mode_Forced = 1 };
  enum { Mode_Least = -1, Mode_Average = 0, Mode_Greatest = 1, Mode_Session = 2 };
}

Standard_Real XSUnits_Precision::ReadPrecision(const Standard_Real theFileValue)
{
  const Standard_Real aUser = parameter("read.precision.val", 1.e-4);
  Standard_Real aPrecision = (mode("read.precision.mode") == Mode_File && isUsable(theFileValue)) ? theFileValue : aUser;
  if (mode("read.maxprecision.mode") == Mode_Forced)
    aPrecision = std::min(aPrecision, parameter("read.maxprecision.val", 1.0));
  return bounded(aPrecision);
}

Standard_Real XSUnits_Precision::MaxTolerance(const Standard_Real thePrecision)
{
  const Standard_Real aMax = parameter("read.maxprecision.val", 1.0);
  if (mode("read.maxprecision.mode") == Mode_Forced || !isUsable(thePrecision))
    return bounded(aMax);
  return bounded(std::max(aMax, thePrecision));
}

Standard_Real XSUnits_Precision::WritePrecision(const Standard_Real theLeast, const Standard_Real theAverage,
                                                const Standard_Real theGreatest)
{
  const Standard_Real aSession = parameter("write.precision.val", 1.e-4);
  Standard_Real aPicked = aSession;
  switch (mode("write.precision.mode"))
  {
    case Mode_Least:    aPicked = theLeast; break;
    case Mode_Average:  aPicked = theAverage; break;
    case Mode_Greatest: aPicked = theGreatest; break;
    default: break;
  }
  return bounded(isUsable(aPicked) ? aPicked : aSession);
}
