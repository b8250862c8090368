// An interactive object that draws and selects nothing: the owner that
// PMI lines and labels are computed for when a test drives them directly.
#ifndef Tavrix_TestObject_HeaderFile
#define Tavrix_TestObject_HeaderFile

#include <AIS_InteractiveObject.hxx>

class EmptyObject : public AIS_InteractiveObject
{
public:
  void Compute(const quorvane::handle<PrsMgr_PresentationManager>&, const quorvane::handle<Prs3d_Presentation>&,
               const Standard_Integer) override
  {
  }
  void ComputeSelection(const quorvane::handle<SelectMgr_Selection>&, const Standard_Integer) override {}
};

#endif
