#include <BRepLib.hxx>

#include <Precision.hxx>

#include <cmath>

namespace
{
  //! One import may set the precision while another thread builds edges:
  //! each thread keeps its own.
  thread_local Standard_Real THE_PRECISION = Precision::Confusion();
}

void BRepLib::Precision(const Standard_Real theP)
{
  if (std::isfinite(theP) && theP > 0.0)
    THE_PRECISION = theP;
}

Standard_Real BRepLib::Precision()
{
  return THE_PRECISION;
}
