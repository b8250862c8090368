#ifndef TDF_Tool_HeaderFile
#define TDF_Tool_HeaderFile

#include <TCollection_AsciiString.hxx>
#include <TColStd_ListOfInteger.hxx>
#include <TDF_AttributeMap.hxx>
#include <TDF_IDFilter.hxx>
#include <TDF_Label.hxx>

class TDF_Data;

//! Label entries and counts over label sub-trees.
//!
//! An entry is the text of a label's tags from the root, in decimal, joined
//! by ":" ("0:1:1:2"; the root alone is "0"). Texts that are not of that form
//! (empty parts, signs, blanks, a first tag other than 0, a tag beyond the
//! integer range) name no label.
class TDF_Tool
{
public:
  //! The entry of theLabel; empty for a null label.
  static void Entry(const TDF_Label& theLabel, TCollection_AsciiString& theEntry);
  static TCollection_AsciiString Entry(const TDF_Label& theLabel);

  //! The tags of theLabel from the root (the root's 0 first).
  static void TagList(const TDF_Label& theLabel, TColStd_ListOfInteger& theTags);
  //! The tags of an entry; false (and an empty list) when it is malformed.
  static Standard_Boolean TagList(const TCollection_AsciiString& theEntry, TColStd_ListOfInteger& theTags);

  //! The label of theEntry in theData, created with theCreate; a null label
  //! when the entry is malformed or (without creation) names no label.
  static void Label(const quorvane::handle<TDF_Data>& theData,
                    const TCollection_AsciiString& theEntry,
                    TDF_Label& theLabel,
                    const Standard_Boolean theCreate = Standard_False);
  static void Label(const quorvane::handle<TDF_Data>& theData,
                    const Standard_CString theEntry,
                    TDF_Label& theLabel,
                    const Standard_Boolean theCreate = Standard_False);
  //! The same from a tag list that starts with the root's 0.
  static void Label(const quorvane::handle<TDF_Data>& theData,
                    const TColStd_ListOfInteger& theTags,
                    TDF_Label& theLabel,
                    const Standard_Boolean theCreate = Standard_False);

  //! Number of labels of the sub-tree, theLabel included.
  static Standard_Integer NbLabels(const TDF_Label& theLabel);
  //! Number of valid attributes in the sub-tree (those the filter keeps).
  static Standard_Integer NbAttributes(const TDF_Label& theLabel);
  static Standard_Integer NbAttributes(const TDF_Label& theLabel, const TDF_IDFilter& theFilter);

  //! True when no attribute of the sub-tree (kept by the filter) refers to a
  //! label or attribute outside of it.
  static Standard_Boolean IsSelfContained(const TDF_Label& theLabel);
  static Standard_Boolean IsSelfContained(const TDF_Label& theLabel, const TDF_IDFilter& theFilter);
  //! The attributes of the sub-tree that refer outside of it.
  static void OutReferers(const TDF_Label& theLabel, TDF_AttributeMap& theAttributes);
  //! The attributes outside the sub-tree that attributes of it refer to.
  static void OutReferences(const TDF_Label& theLabel, TDF_AttributeMap& theAttributes);

  //! The label at the same place under theToRoot as theSource under theFromRoot;
  //! null when theSource is not below theFromRoot (or, without creation, missing).
  static void RelocateLabel(const TDF_Label& theSource,
                            const TDF_Label& theFromRoot,
                            const TDF_Label& theToRoot,
                            TDF_Label& theTarget,
                            const Standard_Boolean theCreate = Standard_False);

  //! Writes the sub-tree with its attributes.
  static void DeepDump(Standard_OStream& theStream, const TDF_Label& theLabel);
  static void DeepDump(Standard_OStream& theStream, const quorvane::handle<TDF_Data>& theData);

};

#endif
