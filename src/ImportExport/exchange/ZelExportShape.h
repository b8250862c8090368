#ifndef ZelExportShape_HeaderFile
#define ZelExportShape_HeaderFile

#include <ZelExport.h>

#include <Bnd_Box.hxx>
#include <FileProperties.h>
#include <IGESData_IGESModel.hxx>
#include <StepData_StepModel.hxx>
#include <IMeshTools_Parameters.hxx>
#include <JTCAFControl_XcafToJT.h>
#include <Interface_HArray1OfHAsciiString.hxx>
#include <NCollection_List.hxx>

//! Writes the document, or the parts its filter chooses, to the B-Rep and
//! document exchange formats: the kernel's B-Rep files, STEP and IGES, XBF
//! and XmlXCAF, VRML, JT and DXF. Parasolid XT export is refused.
//!
//! The live document is never changed by an export: mesh containers are
//! turned into plain triangulations only for the time of the writing, and a
//! "visible" export writes a copy of the document without its hidden parts.
class ZelExportShape : public ZelExport
{
  QRV_DEFINE_RTTI(ZelExportShape, ZelExport)
public:
  //! Sets and declares the writing options; once, at start.
  static void StaticInit();

  ZelExportShape(const quorvane::handle<ZelDocument>& theDocument, const quorvane::handle<AIS_InteractiveContext>& theContext,
                 FileFormat theFormat, ZelExport::PartsFilter theFilter)
  : ZelExport(theDocument, theContext, theFormat, theFilter)
  {
  }

  //! The meshing parameters of the generated JT levels of detail: theNbLods
  //! ("write.jt.nbgenlods0") sets of theBase, deflections relative to theBox.
  static NCollection_List<IMeshTools_Parameters> JtLevelsOfDetail(const int theNbLods,
                                                                  const IMeshTools_Parameters& theBase,
                                                                  const Bnd_Box& theBox);

  //! Writes the document's file properties into a STEP header: authors,
  //! organisations and comments as lists of lines, the originating system
  //! on one line. Properties that do not exist leave the header's defaults.
  static void FillStepHeader(const FileProperties& theProps, const quorvane::handle<StepData_StepModel>& theModel);
  //! The same into the global section of an IGES model: author, sending
  //! system and company, each on one line.
  static void FillIgesHeader(const FileProperties& theProps, const quorvane::handle<IGESData_IGESModel>& theModel);

protected:
  bool perform(const TCollection_AsciiString& thePath,
               const quorvane::handle<Message_ProgressIndicator>& theProgress) override;

  bool exportBREP(const TCollection_AsciiString& thePath, const quorvane::handle<Message_ProgressIndicator>& theProgress,
                  const bool theIsBinary);
  bool exportSTEP(const TCollection_AsciiString& thePath, const quorvane::handle<Message_ProgressIndicator>& theProgress);
  bool exportIGES(const TCollection_AsciiString& thePath, const quorvane::handle<Message_ProgressIndicator>& theProgress);
  bool exportVRML(const TCollection_AsciiString& thePath, const quorvane::handle<Message_ProgressIndicator>& theProgress);
  bool exportXBF(const TCollection_AsciiString& thePath, const quorvane::handle<Message_ProgressIndicator>& theProgress);
  //! Warns of the faces the JT scene left without triangles, naming their
  //! parts; false, with a failure, when no face has triangles.
  static bool checkJtTriangles(const JTCAFControl_XcafToJT::Report& theReport);
  bool exportJT(const TCollection_AsciiString& thePath, const quorvane::handle<Message_ProgressIndicator>& theProgress);
  bool exportDXF(const TCollection_AsciiString& thePath, const quorvane::handle<Message_ProgressIndicator>& theProgress);
  bool exportXT(const TCollection_AsciiString& thePath, const quorvane::handle<Message_ProgressIndicator>& theProgress);

private:
  //! The exported labels, with "Shape export failed - nothing to save!" when there are none.
  bool exportedRoots(NCollection_Sequence<TDF_Label>& theRoots) const;
};

//! The lines of theText (see Tools::SplitLines) as an array from 1; with
//! none, one empty string when theAtLeastOne is set, else null.
quorvane::handle<Interface_HArray1OfHAsciiString> splitStringToList(const quorvane::handle<TCollection_HAsciiString>& theText,
                                                                    const bool theAtLeastOne);

#endif
