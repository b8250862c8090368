#ifndef XtToGeom_Tools_HeaderFile
#define XtToGeom_Tools_HeaderFile

#include <Standard_Real.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>
#include <gp_XYZ.hxx>

//! What every XT maker needs: the file's unset value, the length factor and
//! the axis placements built from a main direction and an optional x axis.
namespace XtToGeom_Tools
{
  //! The value an XT file gives a double it leaves unset.
  constexpr double THE_NULL_VALUE = -3.14158e13;
  //! Tolerance of the translation, in document units.
  constexpr double THE_TOLERANCE = 1.0e-7;
  //! Parametric tolerance of the translation.
  constexpr double THE_PARAM_TOLERANCE = 1.0e-7 / 100.0;

  //! True when theValue is the unset value.
  inline bool IsNull(const double theValue) { return theValue == THE_NULL_VALUE; }
  //! True unless all three components are the unset value.
  bool IsSet(const gp_XYZ& theVector);
  //! True when theVector is set and not shorter than the smallest normal double.
  bool IsUsableDirection(const gp_XYZ& theVector);
  //! True when every component is finite and not the unset value.
  bool IsFinitePoint(const gp_XYZ& theVector);

  //! XT lengths are metres; the model sets the factor to the document's unit.
  double LengthFactor();

  //! The placement at theOrigin with main direction theMain; its X direction
  //! is theXAxis made perpendicular when that is usable, else the kernel's.
  gp_Ax2 Placement2(const gp_Pnt& theOrigin, const gp_XYZ& theMain, const gp_XYZ& theXAxis);
  gp_Ax3 Placement3(const gp_Pnt& theOrigin, const gp_XYZ& theMain, const gp_XYZ& theXAxis);
}

#endif
