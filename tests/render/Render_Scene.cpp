#include "Render_Scene.hxx"

#include <CafShapePrs.h>
#include <ImportTool.h>
#include <Tools.h>
#include <ZelImportExport.h>

#include <V3d_AmbientLight.hxx>
#include <V3d_DirectionalLight.hxx>
#include <XCAFDoc_ShapeTool.hxx>

quorvane::handle<ZelDocument> Render_Scene::ReadSample(const std::string& theRelativePath)
{
  ZelImportExport::InitStatic();
  const TCollection_AsciiString aPath = TCollection_AsciiString(ZELVORA_SAMPLES) + "/" + theRelativePath.c_str();
  quorvane::handle<ZelDocument> aDoc = new ZelDocument(ZelDocument::CreateXCAFApp());
  const quorvane::handle<ZelImport> aReader =
    ZelImportExport::NewImportTool(Tools::FormatFromFileExtension(aPath), aDoc, quorvane::handle<Prs3d_Drawer>(), -1);
  if (aReader.IsNull() || !aReader->perform(aPath, quorvane::handle<Message_ProgressIndicator>(), Standard_False))
    return quorvane::handle<ZelDocument>();
  return aDoc;
}

Render_Scene::Render_Scene()
: Viewer(THE_WIDTH, THE_HEIGHT),
  Style(new VelkDefaultStyle())
{
  // what the view offers decides the modes the presentations may use
  Style->SetFlatShadingAvailable(Viewer.Driver->InquireLimit(Graphic3d_TypeOfLimit_HasFlatShading) == 1);
  Style->SetMeshEdgesAvailable(Viewer.Driver->InquireLimit(Graphic3d_TypeOfLimit_HasMeshEdges) == 1);
  // the pixel formats the viewer gives textures of an OpenGL driver
  for (const Image_Format aFormat : { Image_Format_Gray, Image_Format_Alpha, Image_Format_RGB, Image_Format_RGB32, Image_Format_RGBA,
                                      Image_Format_BGR, Image_Format_BGR32, Image_Format_BGRA })
    Style->TextureFormats()->ChangeMap().Add(int(aFormat));
  Context = new AIS_InteractiveContext(Viewer.V3dViewer);
  Context->SetDefaultDrawer(Style);

  // a light from above, in front and right of the usual isometric eye, so that the sides of a box differ
  const V3d_ListOfLight aDefaults = Viewer.V3dViewer->DefinedLights();
  for (V3d_ListOfLight::Iterator aLightIter(aDefaults); aLightIter.More(); aLightIter.Next())
    Viewer.V3dViewer->DelLight(aLightIter.Value());
  quorvane::handle<V3d_AmbientLight> anAmbient = new V3d_AmbientLight(Quantity_NOC_WHITE);
  anAmbient->SetIntensity(0.3f);
  quorvane::handle<V3d_DirectionalLight> aKey = new V3d_DirectionalLight(gp_Dir(-1.0, 2.0, -3.0), Quantity_NOC_WHITE);
  for (const quorvane::handle<V3d_Light>& aLight : { quorvane::handle<V3d_Light>(anAmbient), quorvane::handle<V3d_Light>(aKey) })
  {
    Viewer.V3dViewer->AddLight(aLight);
    Viewer.V3dViewer->SetLightOn(aLight);
  }
  Viewer.View->SetBackgroundColor(Quantity_Color(Quantity_NOC_GRAY15));
  Viewer.View->SetShadingModel(Graphic3d_TOSM_FRAGMENT);
}

void Render_Scene::DisplayDocument(const quorvane::handle<ZelDocument>& theDoc, int theMode)
{
  for (const quorvane::handle<CafLabel>& aLabel : ImportTool::createCafLabels(theDoc))
  {
    quorvane::handle<CafShapePrs> aPrs = new CafShapePrs(aLabel->Style, aLabel->DataSource, CafShapePrs::CafSelMode_None);
    aPrs->AddEntity(new CafShapeOwner(aLabel, XCAFDoc_ShapeTool::GetShape(aLabel->RefLabel), 6));
    Context->Display(aPrs, theMode, -1, Standard_False);
  }
}

void Render_Scene::Fit(V3d_TypeOfOrientation theProj, double theMargin)
{
  Viewer.View->SetProj(theProj);
  Viewer.View->FitAll(theMargin, Standard_False);
}
