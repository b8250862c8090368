#include "ZelImportExport.h"

#include <3dm/OpenNurbsReader.h>
#include <UnitsTools.h>
#include <assimp/AssimpReader.h>
#include <exchange/ZelExportShape.h>
#include <exchange/ZelImportShape.h>
#include <folder/ZelImportFolder.h>
#include <gltf/GltfReader.h>
#include <jt/JtReader.h>
#include <obj/ObjReader.h>

#include <Interface_Static.hxx>
#include <Message.hxx>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

namespace
{
  bool isAssimpChosen(const char* theOption)
  {
    return Interface_Static::IVal(theOption) == 1;
  }

  //! Set once the start-up definitions are done: a row added later defines its own.
  std::atomic<bool> THE_IS_INITIALISED(false);
}

void ZelImportExport::InitStatic()
{
  // The library options have no presence check, and a second run would
  // reset what the user chose meanwhile.
  static std::once_flag THE_ONCE;
  std::call_once(THE_ONCE, initStatic);
}

void ZelImportExport::initStatic()
{
  UnitsTools::InitStatic();
  ZelImportShape::StaticInit();
  ZelExportShape::StaticInit();

  // Rows share the function of a reader or writer that serves several formats.
  std::vector<void (*)()> aDone;
  for (const Tools::NamedFormat* aRow : Tools::AllFormats())
  {
    if (aRow->StaticInit != nullptr && std::find(aDone.begin(), aDone.end(), aRow->StaticInit) == aDone.end())
    {
      aRow->StaticInit();
      aDone.push_back(aRow->StaticInit);
    }
  }
  THE_IS_INITIALISED = true;
}

bool ZelImportExport::AddFormat(const Tools::NamedFormat& theRow)
{
  if (!Tools::addFormat(theRow))
  {
    return false;
  }
  if (THE_IS_INITIALISED && theRow.StaticInit != nullptr)
  {
    theRow.StaticInit();
  }
  return true;
}

quorvane::handle<ZelImport> ZelImportExport::newCadReader(FileFormat theFormat)
{
  switch (theFormat)
  {
    case FileFormat_STEP:
    case FileFormat_IGES:
    case FileFormat_DXF:
    case FileFormat_XT:
    case FileFormat_ACIS:
    case FileFormat_BinACIS: return new ZelImportShape();
    case FileFormat_JT: return new JtReader();
    case FileFormat_RHINO: return new OpenNurbsReader(); // whatever "read.3dm.library" holds
    default: return quorvane::handle<ZelImport>();
  }
}

quorvane::handle<ZelImport> ZelImportExport::newObjReader()
{
  if (isAssimpChosen("read.obj.library"))
    return new AssimpReader();
  return new ObjReader();
}

quorvane::handle<ZelImport> ZelImportExport::newGltfReader()
{
  if (isAssimpChosen("read.gltf.library"))
    return new AssimpReader();
  return new GltfReader();
}

quorvane::handle<ZelImport> ZelImportExport::newFbxReader()
{
  return new AssimpReader(); // whatever "read.fbx.library" holds
}

quorvane::handle<ZelImport> ZelImportExport::newIfcReader()
{
  return new AssimpReader(); // whatever "read.ifc.library" holds
}

quorvane::handle<ZelImport> ZelImportExport::newImportTool(FileFormat theFormat)
{
  const Tools::NamedFormat& aRow = Tools::NamedFormatOf(theFormat);
  if (aRow.Format != theFormat || aRow.NewReader == nullptr)
  {
    return quorvane::handle<ZelImport>();
  }
  return aRow.NewReader(theFormat);
}

quorvane::handle<ZelImport> ZelImportExport::NewImportTool(FileFormat theFormat,
                                                           const quorvane::handle<ZelDocument>& theDocument,
                                                           const quorvane::handle<Prs3d_Drawer>& theDrawer,
                                                           int theMemLimitMiB)
{
  const quorvane::handle<ZelImport> aReader = newImportTool(theFormat);
  if (aReader.IsNull())
    return aReader;
  aReader->SetDocument(theDocument);
  aReader->SetFormat(theFormat);
  aReader->SetNoLengthUnit(Tools::HasFlags(theFormat, FileFormatFlags_NoLengthUnit));
  aReader->SetMemoryLimitMiB(theMemLimitMiB);
  if (!theDrawer.IsNull())
  {
    if (ZelImportFolder* aFolder = dynamic_cast<ZelImportFolder*>(aReader.get()))
      aFolder->SetDrawer(theDrawer);
    if (JtReader* aJt = dynamic_cast<JtReader*>(aReader.get()))
      aJt->SetDeflections(theDrawer->MaximalChordialDeviation(), theDrawer->HLRAngle());
  }
  return aReader;
}

quorvane::handle<ZelExport> ZelImportExport::NewExportTool(FileFormat theFormat,
                                                           const quorvane::handle<ZelDocument>& theDocument,
                                                           const quorvane::handle<AIS_InteractiveContext>& theContext,
                                                           ZelExport::PartsFilter theFilter)
{
  const Tools::NamedFormat& aRow = Tools::NamedFormatOf(theFormat);
  if (aRow.Format != theFormat || aRow.NewWriter == nullptr)
  {
    return quorvane::handle<ZelExport>();
  }
  return aRow.NewWriter(theDocument, theContext, theFormat, theFilter);
}
