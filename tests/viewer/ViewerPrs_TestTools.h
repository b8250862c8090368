#ifndef ViewerPrs_TestTools_HeaderFile
#define ViewerPrs_TestTools_HeaderFile

// Helper of the tests of the viewer's small objects: their computation into
// a fresh structure, without a context.

#include <Graphic3d_NullDriver.hxx>
#include <Graphic3d_StructureManager.hxx>
#include <Prs3d_Presentation.hxx>
#include <PrsMgr_PresentationManager.hxx>

namespace ViewerPrs_TestTools
{
  //! ObjectT with its Compute reachable: compute(mode) fills a new structure.
  template <class ObjectT>
  class Computed : public ObjectT
  {
  public:
    using ObjectT::ObjectT;

    quorvane::handle<Prs3d_Presentation> compute(int theMode)
    {
      static const quorvane::handle<Graphic3d_StructureManager> THE_MGR =
        new Graphic3d_StructureManager(new Graphic3d_NullDriver());
      quorvane::handle<Prs3d_Presentation> aPrs = new Prs3d_Presentation(THE_MGR);
      this->Compute(quorvane::handle<PrsMgr_PresentationManager>(), aPrs, theMode);
      return aPrs;
    }
  };
} // namespace ViewerPrs_TestTools

#endif
