#ifndef Fuzz_Models_HeaderFile
#define Fuzz_Models_HeaderFile

// Checks of the QML data models' text handling on any bytes, shared by the
// fuzz targets and the replay of their corpus in the ordinary suite.
#include <FileFormatModel.h>
#include <StorageData.h>
#include <UNCListModel.h>

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QSet>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace Fuzz_Models
{
  //! Stops the run as a crash.
  [[noreturn]] inline void Fail(const char* theWhat)
  {
    std::fprintf(stderr, "fuzz check failed: %s\n", theWhat);
    std::abort();
  }

  inline void Check(bool theIsTrue, const char* theWhat)
  {
    if (!theIsTrue)
    {
      Fail(theWhat);
    }
  }

  //! The application object the models need (timers, threads), made once.
  inline void EnsureApp()
  {
    if (QCoreApplication::instance() == nullptr)
    {
      static int anArgc = 1;
      static char anArg0[] = "fuzz_models";
      static char* anArgv[] = { anArg0, nullptr };
      new QCoreApplication(anArgc, anArgv);
    }
  }

  inline QString Text(const std::uint8_t* theData, std::size_t theSize)
  {
    return QString::fromUtf8(reinterpret_cast<const char*>(theData), int(theSize));
  }

  inline QStringList Lines(const std::uint8_t* theData, std::size_t theSize)
  {
    return Text(theData, theSize).split('\n');
  }

  //! A stored list item gives at least one field; without quotes, itself.
  inline void ParseItem(const std::uint8_t* theData, std::size_t theSize)
  {
    const QString aText = Text(theData, theSize);
    const QStringList aFields = StorageData().parseItem(aText);
    Check(!aFields.isEmpty(), "parseItem gave no field");
    if (!aText.contains('\''))
    {
      Check(aFields == QStringList(aText), "parseItem changed a text without quotes");
    }
    int aLength = 0;
    for (const QString& aField : aFields)
    {
      aLength += aField.size();
    }
    Check(aLength <= aText.size(), "parseItem made fields longer than the text");
  }

  //! Decoding only shortens and leaves no decimal escape; encoding gives text.
  inline void PercentForms(const std::uint8_t* theData, std::size_t theSize)
  {
    const QString aText = Text(theData, theSize);
    const StorageData aData;
    const QString aDecoded = aData.decodePath(aText);
    Check(aDecoded.size() <= aText.size(), "decodePath made the text longer");
    static const QRegularExpression THE_ESCAPE("%[0-9][0-9]");
    Check(!THE_ESCAPE.match(aDecoded).hasMatch(), "decodePath left an escape");
    const QString anEncoded = aData.encodePath(aText);
    Check(!anEncoded.contains(QChar(0)), "encodePath kept a zero");
    Check(aData.decodePath(anEncoded).size() <= anEncoded.size(), "decodePath of an encoded text grew");
  }

  //! Scheme prefixes come off once and for all; normalised paths are absolute.
  inline void SchemePrefixes(const std::uint8_t* theData, std::size_t theSize)
  {
    const QString aText = Text(theData, theSize);
    const StorageData aData;
    const QString aPath = aData.removeProtoPrefix(aText);
    Check(aData.removeProtoPrefix(aPath) == aPath, "removeProtoPrefix left a prefix");
    const QString aUrl = aData.insertProtoPrefix(aPath, "file");
    Check(aUrl == "file://" + aPath, "insertProtoPrefix did not add the prefix");
    // A path whose first word holds "://" after no scheme name ("://x")
    // gives the greedy prefix more to take once a scheme is put before it.
    static const QRegularExpression THE_FIRST_WORD("^\\S*");
    if (!THE_FIRST_WORD.match(aPath).captured(0).contains("://"))
    {
      Check(aData.removeProtoPrefix(aUrl) == aPath, "insertProtoPrefix and removeProtoPrefix disagree");
    }
    Check(aData.insertProtoPrefix(aText, "file") == (aPath == aText ? aUrl : aText),
          "insertProtoPrefix changed a text with a prefix");
    const QString aNormalized = StorageData::NormalizedPath(aText);
    Check(aNormalized.isEmpty() || QDir::isAbsolutePath(aNormalized), "NormalizedPath gave a relative path");
  }

  //! Whatever a settings array holds, the states it leaves survive a round trip.
  inline void FormatLoad(const std::uint8_t* theData, std::size_t theSize)
  {
    EnsureApp();
    static FileFormatModel THE_MODEL;
    const QStringList aBefore = THE_MODEL.save();
    THE_MODEL.load(Lines(theData, theSize));
    const QStringList aSaved = THE_MODEL.save();
    Check(aSaved.size() == aBefore.size(), "load changed the registered formats");
    THE_MODEL.load(aSaved);
    Check(THE_MODEL.save() == aSaved, "load of save changed the states");
    THE_MODEL.load(QStringList());
    Check(THE_MODEL.save() == aSaved, "load of nothing changed the states");
  }

  //! Host names lose scheme and network root; the stored hosts are usable.
  inline void HostNames(const std::uint8_t* theData, std::size_t theSize)
  {
    EnsureApp();
    const QStringList aLines = Lines(theData, theSize);
    for (const QString& aLine : aLines)
    {
      const QString aName = UNCListModel::normalizedHostName(aLine);
      Check(QDir::toNativeSeparators(aLine).endsWith(aName), "normalizedHostName is no tail of the text");
    }
    static UNCListModel THE_MODEL;
    THE_MODEL.load(aLines);
    const QStringList aHosts = THE_MODEL.save();
    Check(!aHosts.contains(QString()), "an empty host was kept");
    Check(aHosts.size() == QSet<QString>(aHosts.begin(), aHosts.end()).size(), "a host was kept twice");
    for (const QString& aLine : aLines)
    {
      THE_MODEL.insert(aLine);
      THE_MODEL.remove(aLine);
    }
    Check(THE_MODEL.save().size() <= aHosts.size() + aLines.size(), "insert and remove added hosts");
  }
}

#endif
