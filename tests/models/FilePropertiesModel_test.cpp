#include "ModelsTestTools.h"

#include <FilePropertiesModel.h>

#include <QTranslator>

using namespace ModelsTest;

namespace
{
  quorvane::handle<FileProperties> sampleProperties()
  {
    quorvane::handle<FileProperties> aProps = new FileProperties();
    aProps->SetValue(FileProperty::THE_FILENAME_ID, "/data/a.stp");
    aProps->SetValue(FileProperty::THE_AUTHOR_ID, "Ann");
    aProps->SetValue(FileProperty::THE_COMMENTS_ID, "");
    return aProps;
  }

  //! Translates the author key only, in the model's translation context.
  class AuthorTranslator : public QTranslator
  {
  public:
    QString translate(const char* theContext, const char* theSource, const char* theDisambiguation,
                      int theNb) const override
    {
      return QByteArray(theContext) == "FilePropertiesModel" && QByteArray(theSource) == "Author" ? "Auteur" : QString();
    }
    bool isEmpty() const override { return false; }
  };

  const int THE_NAME = FilePropertiesModel::NameRole;
  const int THE_VALUE = FilePropertiesModel::ValueRole;
  const int THE_READ_ONLY = FilePropertiesModel::ReadOnlyRole;
}

TEST(FilePropertiesModelTest, EmptyBeforeAnyImport)
{
  ensureApp();
  FilePropertiesModel aModel;
  auto aTester = attachTester(&aModel);
  QSignalSpy aDataSpy(&aModel, &QAbstractItemModel::dataChanged);
  EXPECT_EQ(aModel.rowCount(), 0);
  EXPECT_FALSE(aModel.data(aModel.index(0), THE_NAME).isValid());
  EXPECT_FALSE(aModel.setData(aModel.index(0), "x", THE_VALUE));
  aModel.updateTranslation();
  EXPECT_EQ(aDataSpy.count(), 0);
  EXPECT_EQ(aModel.roleNames().value(THE_READ_ONLY), "propReadOnly");
}

TEST(FilePropertiesModelTest, RowsOfTheDocumentsProperties)
{
  ensureApp();
  FilePropertiesModel aModel;
  auto aTester = attachTester(&aModel);
  QSignalSpy aResetSpy(&aModel, &QAbstractItemModel::modelReset);
  const quorvane::handle<FileProperties> aProps = sampleProperties();
  aModel.setFileProperties(aProps);
  EXPECT_EQ(aResetSpy.count(), 1);
  ASSERT_EQ(aModel.rowCount(), 3);
  EXPECT_EQ(aModel.data(aModel.index(0), THE_NAME).toString(), "File path");
  EXPECT_EQ(aModel.data(aModel.index(1), THE_VALUE).toString(), "Ann");
  EXPECT_TRUE(aModel.data(aModel.index(0), THE_READ_ONLY).toBool());
  EXPECT_FALSE(aModel.data(aModel.index(1), THE_READ_ONLY).toBool());
  EXPECT_FALSE(aModel.data(aModel.index(1), Qt::DisplayRole).isValid());
  EXPECT_FALSE(aModel.data(aModel.index(3), THE_NAME).isValid());

  QSignalSpy aDataSpy(&aModel, &QAbstractItemModel::dataChanged);
  const struct
  {
    const char* Name;
    int Row;
    QVariant Value;
    int Role;
    bool IsWritten;
  } aCases[] = {
    { "same text", 1, "Ann", THE_VALUE, false },
    { "new text", 1, "Bob", THE_VALUE, true },
    { "empty value set", 2, "note", THE_VALUE, true },
    { "read-only row is still written", 0, "/data/b.stp", THE_VALUE, true },
    { "non-ASCII text", 1, QString::fromUtf8("Zo\u00eb \u6f22"), THE_VALUE, true },
    { "name", 1, "Writer", THE_NAME, false },
    { "read-only mark", 1, false, THE_READ_ONLY, false },
    { "another role", 1, "x", Qt::EditRole, false },
    { "row past the end", 3, "x", THE_VALUE, false },
  };
  for (const auto& aCase : aCases)
  {
    aDataSpy.clear();
    const QModelIndex anIndex = aModel.index(aCase.Row);
    const QString aBefore = aModel.data(anIndex, THE_VALUE).toString();
    EXPECT_EQ(aModel.setData(anIndex, aCase.Value, aCase.Role), aCase.IsWritten) << aCase.Name;
    ASSERT_EQ(aDataSpy.count(), aCase.IsWritten ? 1 : 0) << aCase.Name;
    if (aCase.IsWritten)
    {
      EXPECT_EQ(aDataSpy.first().at(2).value<QVector<int>>(), QVector<int>({ THE_VALUE })) << aCase.Name;
      EXPECT_EQ(aModel.data(anIndex, THE_VALUE).toString(), aCase.Value.toString()) << aCase.Name;
      // The document's own map holds the text.
      EXPECT_EQ(QString::fromUtf8(aProps->FindFromIndex(aCase.Row + 1)->ToCString()), aCase.Value.toString())
        << aCase.Name;
    }
    else
    {
      EXPECT_EQ(aModel.data(anIndex, THE_VALUE).toString(), aBefore) << aCase.Name;
    }
  }
}

TEST(FilePropertiesModelTest, ReplacedAndEmptiedInsideResets)
{
  ensureApp();
  FilePropertiesModel aModel;
  auto aTester = attachTester(&aModel);
  QSignalSpy aResetSpy(&aModel, &QAbstractItemModel::modelReset);
  const quorvane::handle<FileProperties> anOld = sampleProperties();
  aModel.setFileProperties(anOld);
  quorvane::handle<FileProperties> aNew = new FileProperties();
  aNew->SetValue(FileProperty::THE_MESH_NB_NODES_ID, "8");
  aModel.setFileProperties(aNew);
  ASSERT_EQ(aModel.rowCount(), 1);
  // Edits go to the current file only.
  EXPECT_TRUE(aModel.setData(aModel.index(0), "9", THE_VALUE));
  EXPECT_EQ(aNew->FindFromIndex(1)->String(), "9");
  EXPECT_EQ(anOld->FindFromIndex(1)->String(), "/data/a.stp");
  aModel.clear();
  EXPECT_EQ(aModel.rowCount(), 0);
  EXPECT_TRUE(aModel.fileProperties().IsNull());
  EXPECT_EQ(aResetSpy.count(), 3);
}

TEST(FilePropertiesModelTest, NamesFollowTheLanguage)
{
  ensureApp();
  FilePropertiesModel aModel;
  auto aTester = attachTester(&aModel);
  aModel.setFileProperties(sampleProperties());
  QSignalSpy aDataSpy(&aModel, &QAbstractItemModel::dataChanged);
  AuthorTranslator aTranslator;
  QCoreApplication::installTranslator(&aTranslator);
  aModel.updateTranslation();
  ASSERT_EQ(aDataSpy.count(), 1);
  EXPECT_EQ(aDataSpy.first().at(0).toModelIndex(), aModel.index(0));
  EXPECT_EQ(aDataSpy.first().at(1).toModelIndex(), aModel.index(2));
  EXPECT_EQ(aDataSpy.first().at(2).value<QVector<int>>(), QVector<int>({ THE_NAME }));
  EXPECT_EQ(aModel.data(aModel.index(1), THE_NAME).toString(), "Auteur");
  EXPECT_EQ(aModel.data(aModel.index(0), THE_NAME).toString(), "File path");
  QCoreApplication::removeTranslator(&aTranslator);
  EXPECT_EQ(aModel.data(aModel.index(1), THE_NAME).toString(), "Author");
}
