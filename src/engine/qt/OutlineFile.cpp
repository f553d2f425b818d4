#include "engine/qt/OutlineFile.h"

#include <QtGlobal>
#include <algorithm>
#include <cstring>
#include <memory>

#include <sys/file.h>
#include <unistd.h>

#include "engine/assets/Assets.h"

namespace engine::qt {
namespace {

/// What a record begins with, before its key and its picture.
struct Head {
  quint32 mark;
  quint32 keyBytes;
  quint32 bytes;  // of the packed picture
  quint32 check;  // of the key and the packed picture
  qint32 x, y, width, height;
};
constexpr quint32 RecordMark = 0x4c54554f;  // "OUTL"
constexpr quint32 MostKeyBytes = 1024;
constexpr qint32 MostSide = 1024;

/// Names the format and the toolkit whose strokes the file holds: another draws some pixels of a stroke otherwise.
/// The outlines' second format packs them as runs, as the pictures' first does; their first compressed them.
QByteArray headerOfThisBuild(OutlineFile::Kind kind) {
  const char* held = kind == OutlineFile::Kind::Outlines ? "outlines 2" : "pictures 1";
  return QByteArray("Velkor ") + held + ", toolkit " + qVersion() + '\n';
}

/// A picture's pixels as runs, each of see-through pixels and then of others: the two lengths, then the others.
QByteArray packedRuns(const QImage& image) {
  const auto* pixel = reinterpret_cast<const quint32*>(image.constBits());
  const auto* const end = pixel + image.width() * image.height();
  QByteArray packed;
  while (pixel != end) {
    const auto* const seen = std::find_if(pixel, end, [](quint32 one) { return one != 0; });
    const auto* const after = std::find(seen, end, 0u);
    const quint32 lengths[] = {quint32(seen - pixel), quint32(after - seen)};
    packed.append(reinterpret_cast<const char*>(lengths), sizeof lengths);
    packed.append(reinterpret_cast<const char*>(seen), (after - seen) * qsizetype(sizeof *seen));
    pixel = after;
  }
  return packed;
}

/// Fills `image`, of premultiplied pixels, from `packedRuns`, and says whether they were of its size.
bool unpackRuns(const QByteArray& packed, QImage& image) {
  auto* pixel = reinterpret_cast<quint32*>(image.bits());
  const qsizetype count = qsizetype(image.width()) * image.height();
  qsizetype at = 0;
  for (qsizetype done = 0; done < count;) {
    quint32 lengths[2];
    if (at + qsizetype(sizeof lengths) > packed.size()) return false;
    std::memcpy(lengths, packed.constData() + at, sizeof lengths);
    at += sizeof lengths;
    const qsizetype seenBytes = qsizetype(lengths[1]) * qsizetype(sizeof *pixel);
    if (qsizetype(lengths[0]) + lengths[1] > count - done || at + seenBytes > packed.size()) return false;
    std::fill_n(pixel + done, lengths[0], 0u);
    std::memcpy(pixel + done + lengths[0], packed.constData() + at, seenBytes);
    at += seenBytes;
    done += qsizetype(lengths[0]) + lengths[1];
  }
  return at == packed.size();
}

/// Of a record's key, its picture's place and its packed picture.
quint32 checkOf(const QByteArray& key, QRect area, const QByteArray& packed) {
  const qint32 place[] = {area.x(), area.y(), area.width(), area.height()};
  quint32 hash = 2166136261u;
  const auto mix = [&hash](const char* bytes, qsizetype size) {
    for (qsizetype i = 0; i < size; ++i) hash = (hash ^ quint8(bytes[i])) * 16777619u;
  };
  mix(key.constData(), key.size());
  mix(reinterpret_cast<const char*>(place), sizeof place);
  // The pixels are mixed eight at a time: one by one, checking a picture cost as much as reading it back.
  quint64 wide = hash;
  qsizetype at = 0;
  for (; at + qsizetype(sizeof wide) <= packed.size(); at += sizeof wide) {
    quint64 word = 0;
    std::memcpy(&word, packed.constData() + at, sizeof word);
    wide = (wide ^ word) * 1099511628211ull;
  }
  hash = quint32(wide ^ (wide >> 32));
  mix(packed.constData() + at, packed.size() - at);
  return hash;
}

/// A lock on the whole file against other runs of the game, while it is held.
class FileLock {
 public:
  explicit FileLock(QFile& file) : _handle(file.handle()) {
    if (_handle >= 0) flock(_handle, LOCK_EX);
  }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock() {
    if (_handle >= 0) flock(_handle, LOCK_UN);
  }

 private:
  int _handle;
};

std::unique_ptr<OutlineFile>& keptIn(OutlineFile::Kind kind) {
  static std::unique_ptr<OutlineFile> outlines;
  static std::unique_ptr<OutlineFile> pictures;
  return kind == OutlineFile::Kind::Outlines ? outlines : pictures;
}
bool isFileChosen[2] = {};

}  // namespace

OutlineFile* OutlineFile::current(Kind kind) { return keptIn(kind).get(); }

bool OutlineFile::isChosen(Kind kind) { return isFileChosen[int(kind)]; }

void OutlineFile::keepIn(const std::filesystem::path& path, qsizetype mostBytes, Kind kind) {
  isFileChosen[int(kind)] = true;
  keptIn(kind).reset();
  if (!path.empty()) keptIn(kind) = std::make_unique<OutlineFile>(path, mostBytes, kind);
  // What was made since the last unloading is written at the next, as the game lets go of what it does not use.
  [[maybe_unused]] static const auto unloading = Assets::onUnloadUnused().add([] {
    for (const Kind each : {Kind::Outlines, Kind::Pictures}) {
      if (OutlineFile* file = current(each)) file->save();
    }
  });
}

OutlineFile::OutlineFile(std::filesystem::path path, qsizetype mostBytes, Kind kind)
    : _path(std::move(path)), _mostBytes(mostBytes), _kind(kind) {
  open();
}

OutlineFile::~OutlineFile() { save(); }

void OutlineFile::open() {
  std::error_code error;
  std::filesystem::create_directories(_path.parent_path(), error);
  _file.setFileName(QString::fromStdU16String(_path.u16string()));
  if (!_file.open(QIODevice::ReadWrite)) return;
  const FileLock lock(_file);
  const QByteArray header = headerOfThisBuild(_kind);
  // A full file is begun anew, so that the letters in use now come to be kept again.
  if (_file.read(header.size()) != header || _file.size() >= _mostBytes) {
    _file.resize(0);
    _file.seek(0);
    _file.write(header);
    _file.flush();
  }
  _end = header.size();
  index();
}

void OutlineFile::index() {
  // Each record's head and key are read in one call, rather than through the file's buffer, which the seek past each
  // record's pixels emptied: every record read sixteen kilobytes, and a file of every screen's pictures holds four
  // thousand.
  constexpr qint64 MostAhead = qint64(sizeof(Head)) + MostKeyBytes;
  const qint64 size = _file.size();
  const int handle = _file.handle();
  char ahead[MostAhead];
  while (_end + qint64(sizeof(Head)) <= size) {
    const qint64 got = ::pread(handle, ahead, size_t(std::min(MostAhead, size - _end)), _end);
    if (got < qint64(sizeof(Head))) break;
    Head head{};
    std::memcpy(&head, ahead, sizeof head);
    const qint64 end = _end + qint64(sizeof head) + head.keyBytes + head.bytes;
    const bool isSound = head.mark == RecordMark && head.keyBytes <= MostKeyBytes && head.width > 0 &&
                         head.width <= MostSide && head.height > 0 && head.height <= MostSide && end <= size &&
                         got >= qint64(sizeof head) + head.keyBytes;
    if (!isSound) break;
    const QByteArray key(ahead + sizeof head, qsizetype(head.keyBytes));
    const qint64 at = _end + qint64(sizeof head) + head.keyBytes;
    // A later record of the same outline stands for the one before, which may be one that could not be read.
    _places.insert(hashOf(key),
                   Place{at, head.keyBytes, head.bytes, head.check, QRect(head.x, head.y, head.width, head.height)});
    _end = end;
  }
}

quint64 OutlineFile::hashOf(const QByteArray& key) {
  quint64 hash = 14695981039346656037ull;
  for (const char byte : key) hash = (hash ^ quint8(byte)) * 1099511628211ull;
  return hash;
}

QImage OutlineFile::find(const QByteArray& key) {
  const std::scoped_lock guard(_guard);
  const auto place = _places.constFind(hashOf(key));
  if (place == _places.cend() || place->keyBytes != quint32(key.size()) || !_file.seek(place->at - place->keyBytes))
    return {};
  // Another key of the same hash is not this one's.
  if (_file.read(place->keyBytes) != key) return {};
  const QByteArray packed = _file.read(place->bytes);
  if (packed.size() != qsizetype(place->bytes) || checkOf(key, place->area, packed) != place->check) return {};
  QImage image(place->area.size(), QImage::Format_ARGB32_Premultiplied);
  if (image.isNull() || !unpackRuns(packed, image)) return {};
  image.setOffset(place->area.topLeft());
  return image;
}

void OutlineFile::add(const QByteArray& key, const QImage& image) {
  const bool isKept = image.format() == QImage::Format_ARGB32_Premultiplied && !image.isNull() &&
                      image.width() <= MostSide && image.height() <= MostSide && key.size() <= MostKeyBytes;
  if (!isKept) return;
  const std::scoped_lock guard(_guard);
  _added.emplace_back(key, image);
}

void OutlineFile::save() {
  const std::scoped_lock guard(_guard);
  if (_added.isEmpty() || !_file.isOpen()) return;
  QByteArray records;
  QList<std::pair<quint64, Place>> places;
  for (const auto& [key, image] : std::exchange(_added, {})) {
    const QByteArray packed = packedRuns(image);
    const QRect area(image.offset(), image.size());
    const Head head{RecordMark, quint32(key.size()), quint32(packed.size()), checkOf(key, area, packed), area.x(),
                    area.y(),   area.width(),        area.height()};
    records.append(reinterpret_cast<const char*>(&head), sizeof head).append(key);
    places.emplace_back(hashOf(key), Place{records.size(), head.keyBytes, head.bytes, head.check, area});
    records.append(packed);
  }
  const FileLock lock(_file);
  const QByteArray header = headerOfThisBuild(_kind);
  // Another run may have begun the file anew since.
  if (_file.size() < _end) {
    _places.clear();
    _end = header.size();
  }
  // Whatever other runs wrote since is read first, and what follows the last sound record, if anything, is written
  // over.
  index();
  // A file too full for what is in use now is begun anew, as a start begins a full one, rather than keep what earlier
  // runs and builds used and nothing more: one a few kilobytes short of its bound stayed so for good.
  if (_end + records.size() > _mostBytes && header.size() + records.size() <= _mostBytes) {
    _file.resize(0);
    _file.seek(0);
    _file.write(header);
    _places.clear();
    _end = header.size();
  }
  if (_end + records.size() > _mostBytes || !_file.seek(_end)) return;
  if (_file.write(records) != records.size() || !_file.flush()) return;
  for (auto& [key, place] : places) {
    place.at += _end;
    _places.insert(key, place);
  }
  _end += records.size();
}

qsizetype OutlineFile::count() {
  const std::scoped_lock guard(_guard);
  return _places.size();
}

}  // namespace engine::qt
