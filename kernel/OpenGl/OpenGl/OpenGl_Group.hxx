#ifndef OpenGl_Group_HeaderFile
#define OpenGl_Group_HeaderFile

#include <Graphic3d_Group.hxx>
#include <NCollection_List.hxx>
#include <NCollection_Vector.hxx>
#include <OpenGl_Aspects.hxx>

class OpenGl_Context;
class OpenGl_Structure;

//! The driver's group. The base keeps the data (aspects, arrays, texts,
//! custom elements, stencil and flipping switches in order); this class
//! turns each into its OpenGL element when first drawn after a change and
//! draws them in order. Elements of the application (OpenGl_Element
//! subclasses with drawing code of their own) are added with AddElement
//! and drawn in their place among the others.
//!
//! Clear and removal free the elements' GL objects at once when the
//! structure's context is current on the calling thread, else queue them
//! in the context for the next frame.
class OpenGl_Group : public Graphic3d_Group
{
  QRV_DEFINE_RTTI(OpenGl_Group, Graphic3d_Group)
public:
  explicit OpenGl_Group(const quorvane::handle<Graphic3d_Structure>& theStruct);
  ~OpenGl_Group() override;

  void SetGroupPrimitivesAspect(const quorvane::handle<Graphic3d_Aspects>& theAspect) override;
  void SetPrimitivesAspect(const quorvane::handle<Graphic3d_Aspects>& theAspect) override;
  void SynchronizeAspects() override;
  void AddPrimitiveArray(Graphic3d_TypeOfPrimitiveArray theType,
                         const quorvane::handle<Graphic3d_IndexBuffer>& theIndices,
                         const quorvane::handle<Graphic3d_Buffer>& theAttribs,
                         const quorvane::handle<Graphic3d_BoundBuffer>& theBounds,
                         Standard_Boolean theToEvalMinMax = Standard_True) override;
  using Graphic3d_Group::AddPrimitiveArray;
  void AddText(const quorvane::handle<Graphic3d_Text>& theTextParams,
               Standard_Boolean theToEvalMinMax = Standard_True) override;
  void AddElement(const quorvane::handle<Graphic3d_CustomElement>& theElement) override;
  void SetStencilTestOptions(Standard_Boolean theIsEnabled) override;
  void SetFlippingOptions(Standard_Boolean theIsEnabled, const gp_Ax2& theRefPlane) override;
  void Clear(Standard_Boolean theToUpdateStructureMgr = Standard_True) override;

  //! Adds an element of the application after what the group holds; the
  //! group owns it from now on (releases and deletes it on Clear and
  //! destruction). The group's bounds are the element's own business.
  void AddElement(OpenGl_Element* theElement);

  //! Draws the elements in order with the workspace (the structure's
  //! transformation and clipping are already set).
  void Render(const quorvane::handle<OpenGl_Workspace>& theWorkspace) const;
  //! Frees the GL objects of the elements (context current).
  void Release(const quorvane::handle<OpenGl_Context>& theGlCtx);

  //! The aspect in effect at the start of the group (default aspects without one).
  const OpenGl_Aspects* GlAspects() const { return myAspects; }

  //! Adds what the group draws to the frame's counters.
  void UpdateDrawStats(Graphic3d_FrameStatsDataTmp& theStats, Standard_Boolean theIsDetailed) const;
  Standard_Size EstimatedDataSize() const;

private:
  //! Makes the driver's elements of the base's elements it has none for yet (one per base element, in order).
  void syncElements(const quorvane::handle<OpenGl_Context>& theCtx) const;
  //! Frees the elements now or through the context's queue.
  void releaseElements();

private:
  OpenGl_Aspects* myAspects;                            //!< group aspect
  mutable NCollection_Vector<OpenGl_Element*> myElements; //!< one per base element, in order (null: nothing to draw)
  mutable quorvane::handle<OpenGl_Context> myGlContext; //!< the context the elements were drawn in
  mutable Standard_Size myBuiltRevision;                //!< Revision() the aspects were synchronised for
};

#endif
