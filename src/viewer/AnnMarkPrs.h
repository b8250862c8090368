#ifndef AnnMarkPrs_HeaderFile
#define AnnMarkPrs_HeaderFile

#include <AIS_InteractiveObject.hxx>
#include <gp_Pnt.hxx>

//! One point marker drawn above everything in the topmost layer; not selectable.
class AnnMarkPrs : public AIS_InteractiveObject
{
  QRV_DEFINE_RTTI(AnnMarkPrs, AIS_InteractiveObject)
public:
  AnnMarkPrs();
  ~AnnMarkPrs() override;

  const gp_Pnt& Position() const { return myPosition; }
  //! Takes effect at the next computation.
  void SetPosition(const gp_Pnt& thePosition) { myPosition = thePosition; }

protected:
  //! Mode 0: display priority 10; the drawer's point aspect and the
  //! position clamped to single precision, reusing the first group.
  void Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
               const quorvane::handle<Prs3d_Presentation>& thePrs,
               Standard_Integer theMode) override;
  void ComputeSelection(const quorvane::handle<SelectMgr_Selection>& theSelection,
                        const Standard_Integer theMode) override {}

protected:
  gp_Pnt myPosition;
};

#endif
