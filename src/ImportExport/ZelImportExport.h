#ifndef ZelImportExport_HeaderFile
#define ZelImportExport_HeaderFile

#include <ZelExport.h>
#include <ZelImport.h>
#include <Tools.h>

#include <Prs3d_Drawer.hxx>

//! The factories of the format table (Tools::THE_NAMED_FORMATS): make the
//! reader or the writer of a FileFormat from its row and define, once per
//! run, every exchange option of the framework and of every format. A format
//! that has no reader (or writer) gets a null handle.
class ZelImportExport
{
public:
  //! Defines all options as kernel static parameters, before any reader or
  //! writer is made; later calls do nothing.
  static void InitStatic();

  //! Adds a format row after the built-in ones (a format of a plug-in or of a
  //! test), with its options defined at once when InitStatic has run. False,
  //! adding nothing, when its name or value is taken. Call it before other
  //! threads detect, read or write files: the table is read without locks.
  static bool AddFormat(const Tools::NamedFormat& theRow);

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
