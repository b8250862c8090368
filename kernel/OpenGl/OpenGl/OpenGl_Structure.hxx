#ifndef OpenGl_Structure_HeaderFile
#define OpenGl_Structure_HeaderFile

#include <Graphic3d_CStructure.hxx>
#include <Graphic3d_Mat4d.hxx>
#include <OpenGl_Group.hxx>

class OpenGl_PrimitiveArray;

class OpenGl_Context;
class OpenGl_GraphicDriver;

//! The driver's structure: draws its groups (or those of the structure it
//! shadows) with its transformation, transform persistence, clipping
//! planes and highlight (colour or box), and keeps the bounds used to cull
//! it against the view volume and by size.
class OpenGl_Structure : public Graphic3d_CStructure
{
  QRV_DEFINE_RTTI(OpenGl_Structure, Graphic3d_CStructure)
public:
  explicit OpenGl_Structure(const quorvane::handle<Graphic3d_StructureManager>& theManager);
  //! Queues the GL objects of the groups for release at the next frame
  //! when the context is not current here (structures dropped on a worker thread).
  ~OpenGl_Structure() override;

  void OnVisibilityChanged() override;
  void Clear() override;
  quorvane::handle<Graphic3d_Group> NewGroup(const quorvane::handle<Graphic3d_Structure>& theStruct) override;
  void RemoveGroup(const quorvane::handle<Graphic3d_Group>& theGroup) override;
  void GraphicHighlight(const quorvane::handle<Graphic3d_PresentationAttributes>& theStyle) override;
  void GraphicUnhighlight() override;
  quorvane::handle<Graphic3d_CStructure> ShadowLink(const quorvane::handle<Graphic3d_StructureManager>& theManager) const override;
  void SetTransformation(const quorvane::handle<TopLoc_Datum3D>& theTrsf) override;
  void SetTransformPersistence(const quorvane::handle<Graphic3d_TransformPers>& theTrsfPers) override;
  void SetZLayer(Graphic3d_ZLayerId theLayerIndex) override;

  //! The driver of the manager.
  OpenGl_GraphicDriver* GlDriver() const;

  //! Draws the structure (with its highlight) in the current pass.
  virtual void Render(const quorvane::handle<OpenGl_Workspace>& theWorkspace) const;
  //! Frees the GL objects of all groups (context current).
  virtual void Release(const quorvane::handle<OpenGl_Context>& theGlCtx);
  //! The same for the groups only, keeping the structure usable.
  void ReleaseGlResources(const quorvane::handle<OpenGl_Context>& theGlCtx);

  //! The transformation as a matrix (identity without one).
  const Graphic3d_Mat4d& Transformation4d() const { return myRenderTrsf; }
  //! Whether the transformation mirrors (the winding of front faces flips).
  Standard_Boolean IsMirrored() const { return myIsMirrored; }

  //! Whether the structure was left out by culling in the last frame of a view.
  Standard_Boolean IsCulled() const { return myIsCulled; }
  void MarkAsNotCulled() const { myIsCulled = Standard_False; }
  void SetCulled(Standard_Boolean theIsCulled) const { myIsCulled = theIsCulled; }
  //! Bounds in world coordinates used for culling (transformation applied).
  Graphic3d_BndBox3d WorldBoundingBox() const;

protected:
  //! Draws the highlight box.
  void renderBoundingBox(const quorvane::handle<OpenGl_Workspace>& theWorkspace) const;
  void updateLayerTransformation();

protected:
  quorvane::handle<Graphic3d_StructureManager> myManager;
  Graphic3d_Mat4d myRenderTrsf;
  mutable OpenGl_Aspects* myHighlightBoxAspects; //!< made when a box highlight is first drawn
  mutable OpenGl_PrimitiveArray* myHighlightBox; //!< the box's lines, refilled when drawn
  mutable Standard_Boolean myIsCulled;
  Standard_Boolean myIsMirrored;
};

#endif
