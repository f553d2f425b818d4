// The mailbox: letters with a reward or a notice, kept until they are received, deleted or expire.

#include "sandbox/features/Mail.h"

#include "base/Containers.h"
#include "sandbox/core/Call.h"

namespace sandbox {
namespace {

// Holds the last id given, the current mails, and the deleted or received ones with the newest
// first.
constexpr auto Box = "mailbox";
constexpr auto NoMail = "no_receive_mail";
constexpr int64_t Hour = 3600;
constexpr int KeptDeleted = 30;

// A letter written in the code, which post turns into a mail. Its lifetime is a span, from which
// the mail gets a fixed expire_at when it is posted.
struct Letter {
  const char* title;
  const char* content;
  const char* target;  // "" for a notice
  int64_t amount = 0;
  int id = 0;
  int64_t lifetime = 0;  // seconds; 0 for never
};

// What a new captain finds waiting: a gift of each kind, a choice of one, and one that is about to expire.
constexpr Letter Welcome[] = {
    {"Welcome aboard, captain!", "The whole crew is glad to have you. Here is something to start your voyage.", "Cash",
     500},
    {"A word from the harbour master",
     "Mail with a gift is kept until you claim it. Notices can be deleted once read.\nFair winds!", ""},
    {"Recruit Tickets to start with", "A few Recruit Tickets to bring your first knights aboard.", "GachaTicket", 5, 0,
     7 * 24 * Hour},
    {"Choose a knight to join you", "A knight of your choice is ready to sign on. Pick one.", "PickHero", 1, 1,
     3 * 24 * Hour},
    {"Supplies before the storm", "Use them quickly: the storm takes whatever is left in two hours.", "Essence", 200, 0,
     90 * 60},
    {"A crate from the workshop", "The workshop had these left over.", "RandomResource", 2, 1, 24 * Hour},
};

constexpr Letter SeasonEnd{"Rewards of the last ranking season",
                           "The ranking season has ended. Thank you for sailing with us.",
                           "GachaTicket",
                           3,
                           0,
                           7 * 24 * Hour};

// dropExpired and retire put a new list in place of this one, so ask for it again after calling
// either.
Json& mailsOf(Call& call) { return call.state(Box).edit("mails"); }

void post(Call& call, const std::string& title, const std::string& content, const std::string& target, int64_t amount,
          int id, int64_t lifetime) {
  Json& box = call.state(Box);
  const bool hasReward = !target.empty();
  // The target decides the type: an empty one makes a notice, which can be deleted but not
  // received. Ids start at 1, as the box opens with next_id 0, and are not used twice. The amount
  // is stored as text, which grantMail reads back as a number. An expire_at of 0 means that the
  // mail stays.
  box.edit("mails").push(Json::object({
      {"type", hasReward ? "Reward" : "Notice"},
      {"id", increase(box, "next_id", 1)},
      {"title", title},
      {"content", content},
      {"reward_target", hasReward ? target : "None"},
      {"reward_id", id},
      {"reward_amount", std::to_string(amount)},
      {"is_read", false},
      {"send_at", call.now()},
      {"expire_at", lifetime > 0 ? call.now() + lifetime : 0},
  }));
}

void post(Call& call, const Letter& letter) {
  post(call, letter.title, letter.content, letter.target, letter.amount, letter.id, letter.lifetime);
}

/// Mails past their time are gone for good.
void dropExpired(Call& call) {
  Json kept = Json::array();
  for (const Json& mail : mailsOf(call).elements()) {
    const int64_t expiry = mail["expire_at"].asLong();
    // A mail is gone from the very second of its expire_at.
    if (expiry == 0 || expiry > call.now()) kept.push(mail);
  }
  call.state(Box).set("mails", kept);
}

// Matches every target that begins with Pick, such as PickHero. Such a mail needs a pick_id and is
// left out of receiveAll.
bool isPick(const Json& mail) { return mail["reward_target"].text().starts_with("Pick"); }
bool hasReward(const Json& mail) { return mail["type"].text() == "Reward"; }

Json& mailOf(Call& call) {
  // Expired mails go first, so one whose time ran out while the client still showed it is refused
  // as missing.
  dropExpired(call);
  Json* mail = editRow(mailsOf(call), "id", call.integer("mail_id", 1));
  require(mail, NoMail);
  return *mail;
}

/// Moves a mail to the head of the list of deleted and received ones.
void retire(Call& call, const Json& mail) {
  const Json moved = Json(mail).set("is_read", true);
  Json left =
      Json::array(filtered(mailsOf(call).elements(), [&](const Json& other) { return other["id"] != mail["id"]; }));
  call.state(Box).set("mails", left);
  Json deleted = Json::array({moved});
  for (const Json& old : call.state(Box)["deleted"].elements()) {
    // The mail just moved is already in the list, so at most 29 older ones follow it and the
    // oldest drops out.
    if (deleted.size() < KeptDeleted) deleted.push(old);
  }
  call.state(Box).set("deleted", deleted);
}

void grantMail(Call& call, const Json& mail) {
  call.grant(mail["reward_target"].text(), mail["reward_amount"].asLong(), mail["reward_id"].asInt());
}

void sendBox(Call& call) {
  dropExpired(call);
  call.reply("mail_view_list", mailsOf(call));
  call.reply("delete_mail_view_list", call.state(Box)["deleted"]);
}

void read(Call& call) {
  Json& mail = mailOf(call);
  mail.set("is_read", true);
  call.reply("mail_view", mail);
}

void receive(Call& call) {
  // Kept as a value of its own, since retire replaces the list the mail came from; read can work
  // on the stored mail because it only sets a mark.
  const Json mail = mailOf(call);
  require(hasReward(mail), NoMail);
  // Both receive routes end here, so a choice without a pick_id is refused on either, before
  // anything is granted.
  require(!isPick(mail) || call.has("pick_id"), "bad_request");
  grantMail(call, mail);
  retire(call, mail);
}

void receiveAll(Call& call) {
  dropExpired(call);
  // A choice of one waits for its own choice.
  const auto ready =
      filtered(mailsOf(call).elements(), [](const Json& mail) { return hasReward(mail) && !isPick(mail); });
  // Notices and choices alone do not count as something to receive, so a box with nothing else is
  // refused.
  require(!ready.empty(), NoMail);
  // The loop runs over the filtered mails, not the stored list, which retire replaces at each
  // step.
  for (const Json& mail : ready) {
    grantMail(call, mail);
    retire(call, mail);
  }
  sendBox(call);
}

void remove(Call& call) {
  const Json mail = mailOf(call);
  // A reward cannot be thrown away by mistake: such a mail leaves the box only by being received
  // or by expiring.
  require(!hasReward(mail), "mail_has_reward");
  retire(call, mail);
}

void adMail(Call& call) {
  const Json& rules = call.table("adv_contents").at("const_model").at(size_t{0});
  Json& adv = call.state("player_adv");
  // A player who has not used this yet has no refresh time, which reads as 0 and passes.
  call.requireTimePassed(call.now() >= adv["adv_mail_refresh_at"].asLong(0), "ad_cooldown");
  adv.set("adv_mail_refresh_at", call.now() + rules["adv_mail_tick"].asLong());
  // The cash is granted directly; no letter is posted for it.
  call.grant("Cash", rules["adv_mail_reward_cash"].asLong());
  call.count("WatchAds");
  call.send("player_adv");
}

const Feature mail({
    .open =
        [](Call& call) {
          call.state(Box) = Json::object({{"next_id", 0}, {"mails", Json::array()}, {"deleted", Json::array()}});
          for (const Letter& letter : Welcome) post(call, letter);
        },
    .newDay =
        [](Call& call) {
          // The season letter goes out only on the day that starts a week. The six welcome letters
          // bring next_id to 6, so it also takes at least one further letter, such as a monthly
          // card's share, before a player gets it.
          if (call.dayStart() == call.weekStart() && call.state(Box)["next_id"].asLong() > countOf(Welcome))
            post(call, SeasonEnd);
        },
    .main =
        [](Call& call) {
          // Without this, a box holding nothing but expired mails would still be announced. Mails
          // that have been read count as well.
          dropExpired(call);
          call.reply("mail_is_exist", mailsOf(call).size() > 0);
        },
    .routes = {{"mail/page", sendBox},
               {"mail/read", read},
               {"mail/receive", receive},
               {"mail/receive_pick", receive},
               {"mail/receive_all", receiveAll},
               {"mail/delete", remove},
               {"adv_contents/adv_mail", adMail}},
});

}  // namespace

void postReward(Call& call, std::string title, std::string content, std::string target, int64_t amount, int id,
                int64_t lifetime) {
  // The entry point for other features, such as the shop's monthly cards. An empty target would
  // make the letter a notice.
  post(call, title, content, target, amount, id, lifetime);
  call.reply("mail_is_exist", true);
}

}  // namespace sandbox
