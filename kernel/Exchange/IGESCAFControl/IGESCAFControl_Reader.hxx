#ifndef IGESCAFControl_Reader_HeaderFile
#define IGESCAFControl_Reader_HeaderFile

#include <IGESData_IGESModel.hxx>
#include <XSControl_CafReader.hxx>

//! Reads IGES files into XCAF documents through the IGES norm.
class IGESCAFControl_Reader : public XSControl_CafReader
{
public:
  IGESCAFControl_Reader();

  //! The read model; null before a file was read.
  quorvane::handle<IGESData_IGESModel> IGESModel() const { return quorvane::handle<IGESData_IGESModel>::DownCast(Model()); }

  //! The roots of the read model (see IGESControl_Reader::FillRoots).
  Standard_Integer NbRootsForTransfer() override;

  //! Transfers the roots into theDocument as one new free shape: the shape
  //! of the only root, else a compound of them; an assembly when subfigure
  //! instances are among them, with one part per subfigure definition.
  //! Names (name property, else label and subscript), colours (numbered or
  //! colour definitions) on faces, curves and solids, and layers named by
  //! level number follow the modes. False without document or model, when
  //! no root gives a shape, or when the user breaks.
  Standard_Boolean Transfer(const quorvane::handle<TDocStd_Document>& theDocument,
                            const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);
};

#endif
