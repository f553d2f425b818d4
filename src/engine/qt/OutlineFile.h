#pragma once

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QList>
#include <filesystem>
#include <mutex>

namespace engine::qt {

/// Outlines of glyphs kept from one run of the game to the next, in a file among the caches. Stroking an outline costs
/// about a tenth of a millisecond, and the first opening of a screen can stroke dozens; reading one back costs a
/// copy. The file belongs to one version of the toolkit, whose strokes it holds, and is begun anew for another. Each
/// record vouches for itself with a checksum, so a file cut short, or written to by two runs at once, loses only the
/// records it cannot vouch for. Records are added at the end up to a bound, and read one by one as they are asked
/// for, so that the file takes no memory beyond its index.
///
/// A file of pictures is kept alike, of pictures that cost milliseconds to draw, as a portrait drawn from a figure's
/// parts does. Records are packed as runs of see-through pixels and the others, which cost a copy to read back.
/// Outlines were compressed once, at a quarter of the size, and inflating them was a fortieth of a first opening.
class OutlineFile {
 public:
  static constexpr qsizetype MostBytes = 16 << 20;
  enum class Kind { Outlines, Pictures };

  /// The file that this run keeps outlines, or pictures, in, if any.
  static OutlineFile* current(Kind kind = Kind::Outlines);
  /// Keeps outlines, or pictures, in `path` from now on, up to `mostBytes`, or in no file where it is empty. What was
  /// added to the file before is written to it first.
  static void keepIn(const std::filesystem::path& path, qsizetype mostBytes = MostBytes, Kind kind = Kind::Outlines);
  /// Whether `keepIn` chose a file, or none.
  static bool isChosen(Kind kind = Kind::Outlines);

  explicit OutlineFile(std::filesystem::path path, qsizetype mostBytes = MostBytes, Kind kind = Kind::Outlines);
  OutlineFile(const OutlineFile&) = delete;
  OutlineFile& operator=(const OutlineFile&) = delete;
  /// Writes what was added since the last `save`.
  ~OutlineFile();

  /// The outline kept under `key`, with its offset, or a null image.
  QImage find(const QByteArray& key);
  /// Keeps `image`, with its offset, under `key`, in the file from the next `save` on.
  void add(const QByteArray& key, const QImage& image);
  /// Writes what was added since the last save, unless the file would then pass its bound.
  void save();
  /// How many outlines can be found.
  qsizetype count();

 private:
  /// Where a record's picture lies in the file, after its key, and what it must be.
  struct Place {
    qint64 at = 0;
    quint32 keyBytes = 0;
    quint32 bytes = 0;
    quint32 check = 0;
    QRect area;
  };
  /// What the index holds a record under, rather than its key, which is a hundred bytes for a picture: the key is read
  /// back from the file with the record and compared.
  static quint64 hashOf(const QByteArray& key);

  void open();
  /// Reads the records after the last one read, up to the first that is not sound.
  void index();

  std::mutex _guard;
  std::filesystem::path _path;
  qsizetype _mostBytes;
  Kind _kind;
  QFile _file;
  qint64 _end = 0;                // of the last sound record
  QHash<quint64, Place> _places;  // by `hashOf` their keys
  QList<std::pair<QByteArray, QImage>> _added;
};

}  // namespace engine::qt
