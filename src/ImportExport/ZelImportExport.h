#ifndef ZelImportExport_HeaderFile
#define ZelImportExport_HeaderFile

#include <ZelExport.h>
#include <ZelImport.h>

#include <Prs3d_Drawer.hxx>

//! The registry of formats: makes the reader or the writer of a FileFormat
//! and defines, once per run, every exchange option of the framework and of
//! every format. A format that has no reader (or writer) gets a null handle.
class ZelImportExport
{
public:
  //! Defines all options as kernel static parameters, before any reader or
  //! writer is made; later calls do nothing.
  static void InitStatic();

  //! The reader of theFormat, filling theDocument with the memory limit
  //! theMemLimitMiB (-1 none); theDrawer gives the meshing deflections of
  //! readers that mesh. Null when the format has no reader.
  static quorvane::handle<ZelImport> NewImportTool(FileFormat theFormat,
                                                   const quorvane::handle<ZelDocument>& theDocument,
                                                   const quorvane::handle<Prs3d_Drawer>& theDrawer,
                                                   int theMemLimitMiB);

  //! The writer of theFormat, ready to Perform; null when the format has no writer.
  static quorvane::handle<ZelExport> NewExportTool(FileFormat theFormat,
                                                   const quorvane::handle<ZelDocument>& theDocument,
                                                   const quorvane::handle<AIS_InteractiveContext>& theContext,
                                                   ZelExport::PartsFilter theFilter);

  //! The bare reader of theFormat, made with its default constructor.
  static quorvane::handle<ZelImport> newImportTool(FileFormat theFormat);

  //! Readers of one format family each.
  static quorvane::handle<ZelImport> newCadReader(FileFormat theFormat);
  static quorvane::handle<ZelImport> newObjReader();
  static quorvane::handle<ZelImport> newGltfReader();
  static quorvane::handle<ZelImport> newFbxReader();
  static quorvane::handle<ZelImport> newIfcReader();

private:
  static void initStatic();
};

#endif
