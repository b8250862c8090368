#include <OpenGl_Structure.hxx>

#include <OpenGl_Context.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <OpenGl_Workspace.hxx>
#include <Standard_NotImplemented.hxx>

OpenGl_Structure::OpenGl_Structure(const quorvane::handle<Graphic3d_StructureManager>& theManager)
: Graphic3d_CStructure(theManager),
  myHighlightBoxAspects(nullptr),
  myIsCulled(Standard_True),
  myIsMirrored(Standard_False)
{
}

OpenGl_Structure::~OpenGl_Structure()
{
  // Group elements hold no GL objects until drawing is implemented.
  delete myHighlightBoxAspects;
}

void OpenGl_Structure::OnVisibilityChanged()
{
  throw Standard_NotImplemented("OpenGl_Structure::OnVisibilityChanged");
}

void OpenGl_Structure::Clear()
{
  throw Standard_NotImplemented("OpenGl_Structure::Clear");
}

quorvane::handle<Graphic3d_Group> OpenGl_Structure::NewGroup(const quorvane::handle<Graphic3d_Structure>& theStruct)
{
  throw Standard_NotImplemented("OpenGl_Structure::NewGroup");
}

void OpenGl_Structure::RemoveGroup(const quorvane::handle<Graphic3d_Group>& theGroup)
{
  throw Standard_NotImplemented("OpenGl_Structure::RemoveGroup");
}

void OpenGl_Structure::GraphicHighlight(const quorvane::handle<Graphic3d_PresentationAttributes>& theStyle)
{
  throw Standard_NotImplemented("OpenGl_Structure::GraphicHighlight");
}

void OpenGl_Structure::GraphicUnhighlight()
{
  throw Standard_NotImplemented("OpenGl_Structure::GraphicUnhighlight");
}

quorvane::handle<Graphic3d_CStructure> OpenGl_Structure::ShadowLink(const quorvane::handle<Graphic3d_StructureManager>& theManager) const
{
  throw Standard_NotImplemented("OpenGl_Structure::ShadowLink");
}

void OpenGl_Structure::SetTransformation(const quorvane::handle<TopLoc_Datum3D>& theTrsf)
{
  throw Standard_NotImplemented("OpenGl_Structure::SetTransformation");
}

void OpenGl_Structure::SetTransformPersistence(const quorvane::handle<Graphic3d_TransformPers>& theTrsfPers)
{
  throw Standard_NotImplemented("OpenGl_Structure::SetTransformPersistence");
}

void OpenGl_Structure::SetZLayer(Graphic3d_ZLayerId theLayerIndex)
{
  throw Standard_NotImplemented("OpenGl_Structure::SetZLayer");
}

OpenGl_GraphicDriver* OpenGl_Structure::GlDriver() const
{
  throw Standard_NotImplemented("OpenGl_Structure::GlDriver");
}

void OpenGl_Structure::Render(const quorvane::handle<OpenGl_Workspace>& theWorkspace) const
{
  throw Standard_NotImplemented("OpenGl_Structure::Render");
}

void OpenGl_Structure::Release(const quorvane::handle<OpenGl_Context>& theGlCtx)
{
  throw Standard_NotImplemented("OpenGl_Structure::Release");
}

void OpenGl_Structure::ReleaseGlResources(const quorvane::handle<OpenGl_Context>& theGlCtx)
{
  throw Standard_NotImplemented("OpenGl_Structure::ReleaseGlResources");
}

Graphic3d_BndBox3d OpenGl_Structure::WorldBoundingBox() const
{
  throw Standard_NotImplemented("OpenGl_Structure::WorldBoundingBox");
}

void OpenGl_Structure::renderBoundingBox(const quorvane::handle<OpenGl_Workspace>& theWorkspace) const
{
  throw Standard_NotImplemented("OpenGl_Structure::renderBoundingBox");
}

void OpenGl_Structure::updateLayerTransformation()
{
  throw Standard_NotImplemented("OpenGl_Structure::updateLayerTransformation");
}

