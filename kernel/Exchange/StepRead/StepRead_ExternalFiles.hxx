#ifndef StepRead_ExternalFiles_HeaderFile
#define StepRead_ExternalFiles_HeaderFile

#include <StepRead_Context.hxx>
#include <TCollection_AsciiString.hxx>

#include <set>

//! External references: files named by a document_file looked up by name
//! in the folder of the referencing file. Only regular files inside that
//! folder, each read once, at most 16 levels deep: a file met again (files
//! referring to each other) is a fail that breaks the cycle. A missing file
//! warns, its product stays an empty part named after the product.
class StepRead_ExternalFiles
{
public:
  static constexpr Standard_Integer THE_MAX_DEPTH = 16;

  //! theFolder: the referencing file's folder; theSeen: the canonical paths
  //! of the files read so far in this import.
  StepRead_ExternalFiles(const TCollection_AsciiString& theFolder, std::set<std::string>& theSeen,
                         const Standard_Integer theDepth = 0);

  //! The model of the file theName refers to; null with a warning (missing)
  //! or a fail (not a regular file, outside the folder, read already, too
  //! deep, unreadable) on theReference.
  quorvane::handle<StepData_StepModel> Load(const TCollection_AsciiString& theName,
                                            const quorvane::handle<Standard_Transient>& theReference,
                                            StepRead_Context& theContext);

  //! The path theName is looked up at: its file name (any folders given
  //! are dropped) in the referencing file's folder.
  TCollection_AsciiString Path(const TCollection_AsciiString& theName) const;

  const TCollection_AsciiString& Folder() const { return myFolder; }
  Standard_Integer Depth() const { return myDepth; }
  std::set<std::string>& Seen() const { return *mySeen; }

private:
  TCollection_AsciiString myFolder;
  std::set<std::string>* mySeen;
  Standard_Integer myDepth;
};

#endif
