#ifndef IGESCAFControl_Writer_HeaderFile
#define IGESCAFControl_Writer_HeaderFile

#include <TDF_LabelSequence.hxx>
#include <XSControl_CafWriter.hxx>

#include <map>
#include <memory>
#include <string>
#include <vector>

class BRepToIGES_Translator;
class IGESData_IGESModel;
class Quantity_Color;

//! Writes XCAF documents, or one of their labels, to IGES through the IGES norm.
//! Names become name properties (406 form 15) and the entity's label, colours
//! colour definitions (314), layers levels (a multiple-level property, 406
//! form 1, for several), assemblies subfigure definitions (308) placed by
//! singular subfigure instances (408). While the session's norm is one
//! without translator (XSControl_UnsupportedNorm), transfers fail as it says.
class IGESCAFControl_Writer : public XSControl_CafWriter
{
public:
  IGESCAFControl_Writer();
  ~IGESCAFControl_Writer() override;

  //! Translates the document's free shapes; false when nothing could be
  //! written. Faces with only a triangulation are skipped with one warning
  //! giving their count.
  Standard_Boolean Transfer(const quorvane::handle<TDocStd_Document>& theDocument,
                            const Standard_Integer theMode = 0,
                            const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);
  //! Translates one label (a shape, an assembly or a component).
  Standard_Boolean Transfer(const TDF_Label& theLabel,
                            const Standard_Integer theMode = 0,
                            const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);

  //! Writes the file; true on success. theFnes asks for the FNES variant,
  //! which is refused with a message.
  Standard_Boolean Write(const Standard_CString theFileName, const Standard_Boolean theFnes = Standard_False);

private:
  Standard_Boolean transferRoots(const TDF_LabelSequence& theRoots,
                                 const quorvane::handle<Message_ProgressIndicator>& theProgress);
  Standard_Integer root(const TDF_Label& theLabel);
  Standard_Integer definition(const TDF_Label& theLabel, Standard_Integer& theDepth, const Standard_Integer theNesting);
  Standard_Integer instance(const TDF_Label& theComponent, const Standard_Boolean theIsTop,
                            Standard_Integer& theDepth, const Standard_Integer theNesting);
  void decorate(const TDF_Label& theLabel, const Standard_Integer theDir);
  void setName(const TDF_Label& theLabel, const Standard_Integer theDir);
  void setColor(const Quantity_Color& theColor, const Standard_Integer theDir);
  void setLayers(const TDF_Label& theLabel, const Standard_Integer theDir);
  void attachProperties();
  void numberLayers(const TDF_Label& theAccess);

  quorvane::handle<IGESData_IGESModel> myModel;
  std::unique_ptr<BRepToIGES_Translator> myTranslator;
  std::map<std::string, std::pair<Standard_Integer, Standard_Integer>> myDefinitions; //!< entry: 308, depth
  std::map<std::string, Standard_Integer> myColors;                                   //!< sRGB text: 314
  std::map<std::string, Standard_Integer> myLevels;                                   //!< layer name: level
  std::map<Standard_Integer, std::vector<Standard_Integer>> myProperties;             //!< entity: 406s
};

#endif
