#ifndef Prs3d_PresentationShadow_HeaderFile
#define Prs3d_PresentationShadow_HeaderFile

#include <Prs3d_Presentation.hxx>

//! A structure drawing the groups of another one, so that a presentation
//! can be shown highlighted in another layer without being computed again.
class Prs3d_PresentationShadow : public Graphic3d_Structure
{
  QRV_DEFINE_RTTI(Prs3d_PresentationShadow, Graphic3d_Structure)
public:
  Prs3d_PresentationShadow(const quorvane::handle<Graphic3d_StructureManager>& theViewer,
                           const quorvane::handle<Graphic3d_Structure>& thePrs)
  : Graphic3d_Structure(theViewer, thePrs),
    myParentAffinity(thePrs.IsNull() || thePrs->IsDeleted() ? -1 : thePrs->CStructure()->ViewAffinity()),
    myParentStructId(thePrs.IsNull() || thePrs->IsDeleted() ? 0 : thePrs->Identification())
  {
    if (!IsDeleted())
      CStructure()->SetViewAffinity(myParentAffinity);
  }

  //! Identifier of the shadowed structure.
  Standard_Integer ParentId() const { return myParentStructId; }
  //! View the shadowed structure is restricted to (-1: every view).
  Standard_Integer ParentAffinity() const { return myParentAffinity; }

private:
  Standard_Integer myParentAffinity;
  Standard_Integer myParentStructId;
};

#endif
