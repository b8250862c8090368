#ifndef GeomPlate_PlateG0Criterion_HeaderFile
#define GeomPlate_PlateG0Criterion_HeaderFile

#include <AdvApp2Var_Criterion.hxx>
#include <TColgp_SequenceOfXY.hxx>
#include <TColgp_SequenceOfXYZ.hxx>

//! The criterion that an approximated plate keeps to its contour: at the
//! parameters theData the approximation lies within theMaximum of the
//! points theG0Data (pairs of equal index). Relative: the distances are
//! divided by the diagonal of the box of theG0Data.
class GeomPlate_PlateG0Criterion : public AdvApp2Var_Criterion
{
public:
  GeomPlate_PlateG0Criterion(const TColgp_SequenceOfXY& theData, const TColgp_SequenceOfXYZ& theG0Data,
                             Standard_Real theMaximum, AdvApp2Var_CriterionType theType = AdvApp2Var_Absolute,
                             AdvApp2Var_CriterionRepartition theRepart = AdvApp2Var_Regular);

  //! The largest distance at the data's parameters; 0 without data, and
  //! infinite when the two sequences differ in length.
  Standard_Real Value(const Geom_BSplineSurface& theApproximation) const override;

private:
  TColgp_SequenceOfXY myData;
  TColgp_SequenceOfXYZ myG0Data;
};

#endif
