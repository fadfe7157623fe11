"""The page animation "gameplayScreen": eight pages, one per root frame."""
import icons
from animals import ANIMALS, NAMES, INSTRUMENTS, INSTRUMENT_NAMES, GOLD
from band import leader_pictures
from scene import Clip, Scene, Use
from shapes import INK, circle, rect, text, group
from ui import (BLUE, BROWN, CREAM, GREEN, GREY, ORANGE, PURPLE, RED, box, button, digits, dim,
                frames_clip, label, panel, plain, veil_quality)

TITLE, INFO, TUT, GAME, SUCCESS, FAILURE, END, BLANK = range(1, 9)
PLAYING = (TUT, GAME, SUCCESS, FAILURE)
MONTHS = ["JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"]
DAYS = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]


def icon(s, sid, made, rx=None, ry=None):
    if not s.has(sid):
        w, h, body = made
        s.svg(sid, w, h, body, w / 2 if rx is None else rx, h / 2 if ry is None else ry)
    return sid


class Pages:
    """The root timeline: each element gets a layer whose keys follow the pages."""

    def __init__(self, s):
        self.s = s
        self.root = Clip("pages", 8)

    def put(self, per_page):
        """per_page: page -> list of uses on that page (pages left out show nothing)."""
        layer = self.root.layer()
        last = None
        for page in range(1, 9):
            uses = per_page.get(page, [])
            if isinstance(uses, Use):
                uses = [uses]
            xml = "".join(u.xml() for u in uses)
            if xml != last:
                self.root.key(layer, page, uses)
                last = xml
        return layer

    def on(self, pages, use):
        return self.put({p: [use] for p in pages})


def make_buttons(s):
    for name, made, colour in (("scoreBtn", icons.podium(), BLUE), ("achievBtn", icons.trophy(), BLUE),
                               ("infoBtn", icons.info(), BLUE), ("menuBtn", icons.home(), BLUE)):
        button(s, name, 96, 96, colour, [Use(icon(s, f"{name}Icon", made))], radius=24)
    speaker = frames_clip(s, "muteIcon", [Use(icon(s, "soundOn", icons.speaker(True))),
                                          Use(icon(s, "soundOff", icons.speaker(False)))])
    button(s, "muteBtn", 96, 96, BLUE, [Use(speaker, "icon")], radius=24)
    button(s, "playBtn", 300, 92, GREEN, [Use(label(s, "playText", "PLAY", 48))])
    button(s, "hardBtn", 300, 92, RED, [Use(label(s, "hardText", "HARD", 48))])
    button(s, "hardLockedBtn", 300, 92, GREY, [Use(label(s, "hardText", "HARD", 48), x=20),
                                              Use(icon(s, "lockIcon", icons.lock()), x=-90)])
    button(s, "menuGameBtn", 120, 120, BLUE, [Use(icon(s, "menuIcon", icons.menu_lines()))], radius=26)
    # A faint whistle on the face, for hard mode where "whistle1" is hidden.
    grey = icon(s, "whistleGrey", icons.whistle("#b9bec6"))
    button(s, "whistleBtn", 120, 120, PURPLE, [Use(grey, alpha=0.35)], radius=26)
    button(s, "marchBtn", 300, 120, ORANGE, [Use(label(s, "marchText", "MARCH!", 52))], frames=5,
           disabled=[Use(label(s, "marchingText", "MARCHING...", 36, "#ffffff"))])
    for side, right in (("arrowLeftBtn", False), ("arrowRightBtn", True)):
        button(s, side, 84, 84, BLUE, [Use(icon(s, f"{side}Icon", icons.arrow(right)), scale=0.8)],
               radius=42)
    button(s, "okBtn", 220, 84, GREEN, [Use(label(s, "okText", "OK!", 44))])
    button(s, "noBtn", 190, 95, RED, [Use(label(s, "noText", "NO", 44))])
    button(s, "yesBtn", 190, 95, GREEN, [Use(label(s, "yesText", "YES", 44))])
    button(s, "tryHardBtn", 600, 120, RED, [Use(label(s, "tryHardText", "TRY HARD MODE!", 46))])
    button(s, "okForNowBtn", 600, 120, BLUE, [Use(label(s, "okForNowText", "NOT NOW, THANKS", 40))])
    button(s, "hardSwitchBtn", 240, 92, RED, [Use(label(s, "trySwitchHard", "TRY HARD", 38))])
    button(s, "playSwitchBtn", 240, 92, GREEN, [Use(label(s, "trySwitchNormal", "TRY NORMAL", 28))])
    button(s, "playAgainBtn", 500, 92, GREEN, [Use(label(s, "playAgainText", "PLAY AGAIN", 48))])
    button(s, "siteBtn", 250, 64, BLUE, [Use(label(s, "siteText", "OUR WEBSITE", 28))], radius=16)
    button(s, "creditBtn", 250, 64, PURPLE, [Use(label(s, "creditText", "MUSIC CREDITS", 26))],
           radius=16)
    for name, colour in (("Tindalo", "#2ecc71"), ("Morrowick", "#9b59b6"), ("Palbrey", "#e67e22"),
                         ("Oxlend", "#16a085")):
        button(s, f"game{name}", 165, 100, colour, [Use(label(s, f"name{name}", name, 23))],
               radius=18)


# The counters of the playing pages keep to this width at any number of digits.
COUNTER_WIDTH = 92


def make_digits(s):
    digits(s, "big", 46, fit=COUNTER_WIDTH)
    digits(s, "small", 28, GOLD)
    digits(s, "huge", 76, GOLD)
    digits(s, "gain", 52, "#7CFC00")
    clock = icon(s, "clockIcon", icons.clock())
    digits(s, "time", 46, fit=COUNTER_WIDTH, lead=[Use(clock, x=-32, y=-2)],
           decor=[Use(label(s, "timeLabel", "TIME", 22, GOLD, None, 0), y=-52)])


def make_post(s):
    sites = []
    for i, (name, colour) in enumerate(icons.SITES):
        card = box(s, f"card{i}", 580, 200, "#ffffff", BROWN, 4, 20)
        head = s.shape(f"cardHead{i}", "rect", -287, -97, 574, 36, colour, None, 0, 16)
        sites.append([Use(card), Use(head), Use(label(s, f"site{i}", name, 22, "#ffffff", None, 0,
                                                          "start"), x=-265, y=-79)])
    frames_clip(s, "siteClip", sites)
    posters = []
    for a, name in zip(ANIMALS, NAMES):
        badge = icon(s, f"badge_{a}", icons.animal_badge(a))
        posters.append([Use(badge, scale=0.85), Use(plain(s, f"posterName_{a}", name, 20), y=60)])
    frames_clip(s, "posterClip", posters)
    stickers = [Use(icon(s, f"sticker{i}", icons.sticker(i))) for i in range(10)]
    frames_clip(s, "stickerClip", stickers)
    up = icon(s, "thumbUp", icons.thumb(True))
    down = icon(s, "thumbDown", icons.thumb(False))
    frames_clip(s, "yesNoClip", [
        [Use(up, x=10), Use(plain(s, "wantsText", "wants to stand", 24, "#2e7d32", "start"), x=44),
         Use("stickerClip", "inner", x=385, y=-50)],
        [Use(down, x=10), Use(plain(s, "refusesText", "refuses to stand", 24, "#c62828", "start"), x=44),
         Use("stickerClip", "inner", x=385, y=-50)]])
    # A post reads as one sentence: the poster's name, the sign ("wants to" or
    # "refuses to stand"), the location words and the subject's words. The
    # sign carries the negation, so no location says "not". The subject's
    # words are the same whether one marcher or several hold its value; the
    # location words carry the article and the number ("the", "every", "any",
    # "a"), so every subject is a noun without one: a name or "... marcher".
    #
    # The words name the side the player sees. The clue logic counts positions
    # from its "left", but the band draws position 0 at the largest x, so its
    # "right of" is to the left on screen and its far left is the far right.
    words = {1: "somewhere to the|left of the", 2: "to the left|of every", 5: "somewhere to the|right of the",
             6: "to the right|of every", 9: "directly to the|left of the", 10: "directly to the|right of the",
             11: "next to the", 12: "with, on each|side, a", 13: "next to the", 14: "next to any",
             15: "on the far|right!", 16: "on the far|left!"}
    for unused, same in ((3, 2), (4, 2), (7, 6), (8, 6)):
        words[unused] = words[same]
    frames_clip(s, "locationClip", [Use(plain(s, f"where{f}", words[f], 25, BROWN, "start"))
                                    for f in range(1, 17)])
    subjects = []
    for a, name in zip(ANIMALS, NAMES):
        subjects.append([Use(f"badge_{a}", scale=0.75), Use(plain(s, f"subj_{a}", name, 18), y=56)])
    players = {"Drum": "Drummer", "Pompom": "Pompom|waver", "Flag": "Flag|bearer"}
    for n, name in zip(INSTRUMENTS, INSTRUMENT_NAMES):
        badge = icon(s, f"ibadge_{n}", icons.instrument_badge(n))
        caption = players.get(name, f"{name}|player")
        subjects.append([Use(badge, scale=0.85), Use(plain(s, f"subj_{n}", caption, 18), y=56)])
    for key, colours, caption in (("yellow", ["#ffd23f"], "yellow|marcher"), ("green", ["#4caf50"], "green|marcher"),
                                  ("bw", ["#262a33", "#ffffff"], "black & white|marcher"),
                                  ("red", ["#e63946"], "red|marcher"), ("grey", ["#9aa3ad"], "grey|marcher")):
        subjects.append([Use(icon(s, f"swatch_{key}", icons.swatch(colours))),
                         Use(plain(s, f"subj_{key}", caption, 18), y=56)])
    for key, made, caption in (("tail", icons.tail_icon(True), "marcher|with a tail"),
                               ("notail", icons.tail_icon(False), "marcher|with no tail"),
                               ("fur", icons.fur(), "furry|marcher"), ("feathers", icons.feather(), "feathered|marcher"),
                               ("rough", icons.scales(), "marcher with|rough skin"),
                               ("teeth", icons.teeth(), "marcher with|sharp teeth"),
                               ("beak", icons.beak(), "marcher|with a beak")):
        subjects.append([Use(icon(s, f"trait_{key}", made)), Use(plain(s, f"subj_{key}", caption, 18), y=56)])
    assert len(subjects) == 30
    frames_clip(s, "subjectClip", subjects)
    frames_clip(s, "marksClip", [Use(icon(s, "tickIcon", icons.tick())), Use(icon(s, "crossIcon", icons.cross()))])
    post = Clip("post", 1)
    for use in (Use("siteClip", "site"), Use("posterClip", "poster", x=-205, y=0),
                Use("yesNoClip", "yesNo", x=-135, y=-30), Use("locationClip", "location", x=-130, y=28),
                Use("subjectClip", "subject", x=212, y=-6), Use("marksClip", "marks", x=250, y=-62)):
        post.key(post.layer(), 1, use)
    s.clip(post)
    posts = Clip("postStrip", 1)
    for k in range(3):
        posts.key(posts.layer(), 1, Use("post", f"post{k + 1}", x=688 * k))
    s.clip(posts)
    dot_current = s.shape("dotOn", "ellipse", -11, -11, 22, 22, GOLD, INK, 3)
    dot_other = s.shape("dotOff", "ellipse", -7, -7, 14, 14, "#ffffff", INK, 3)
    frames_clip(s, "dotClip", [Use(dot_current), Use(dot_other)])
    dots = Clip("dotRow", 7)
    layers = [dots.layer() for _ in range(8)]
    for f in range(1, 8):
        n = f + 1
        for i in range(8):
            if i < n:
                dots.key(layers[i], f, Use("dotClip", f"dot{i + 1}", x=(i - (n - 1) / 2) * 32))
            elif i == n:
                dots.key(layers[i], f, [])
    s.clip(dots)


def make_date(s):
    cal = icon(s, "calendar", icons.calendar())
    c = Clip("dateClip", 365)
    bg, month, day = c.layer(), c.layer(), c.layer()
    c.key(bg, 1, Use(cal))
    f = 1
    for m, count in enumerate(DAYS):
        c.key(month, f, Use(label(s, f"month{m}", MONTHS[m], 17, "#ffffff", None, 0), y=-20))
        for d in range(1, count + 1):
            c.key(day, f, Use(plain(s, f"dayOfMonth{d}", str(d), 34, INK), y=14))
            f += 1
    s.clip(c)


def make_whistles(s):
    gold = icon(s, "whistleGold", icons.whistle())
    grey = icon(s, "whistleGrey", icons.whistle("#b9bec6"))
    # The held whistle goes when the bonus whistle replaces it: it is not
    # blown, so it shrinks away without a word.
    use = Clip("whistleUse", 50)
    w = use.layer()
    use.key(w, 1, Use(gold), tween=True)
    use.key(w, 10, Use(gold, rotation=-25, scale=1.2), tween=True)
    use.key(w, 20, Use(gold, rotation=20, scale=1.2), tween=True)
    use.key(w, 30, Use(gold, rotation=-10, scale=1.1), tween=True, ease=-1)
    use.key(w, 46, Use(gold, scale=0.05))
    use.key(w, 47, [])
    s.clip(use)
    frames_clip(s, "whistleDisplay", [Use(grey, alpha=0.55), Use(gold), Use("whistleUse", "inner")])
    bonus = Clip("bonusWhistleAnim", 60)
    w, t = bonus.layer(), bonus.layer()
    # Under the banners, which reach down to y -131.
    bonus.key(w, 1, Use(gold, x=0, y=0, scale=0.1), tween=True, ease=1)
    bonus.key(w, 15, Use(gold, x=0, y=0, scale=1.6))
    bonus.key(w, 40, Use(gold, x=0, y=0, scale=1.6), tween=True, ease=-1)
    bonus.key(w, 54, Use(gold, x=235, y=285, scale=0.9))
    bonus.key(w, 55, [])
    bonus.key(t, 1, Use(label(s, "bonusWhistleText", "BONUS WHISTLE!", 44, GOLD), y=-100))
    bonus.key(t, 41, [])
    s.clip(bonus)
    s.clip(Clip("bonusWhistleClip", 1).still([Use("bonusWhistleAnim", "inner")]))
    gain = Clip("timeBonusClip", 30)
    g = gain.layer()
    parts = [Use("gainNumber", "time"), Use(label(s, "plusText", "+", 52, "#7CFC00"), x=-62),
             Use(label(s, "secondsText", "s", 44, "#7CFC00"), x=62)]

    def moved(dy):
        return [Use(p.symbol, p.name, **dict(p.attrs, y=(p.attrs.get("y") or 0) + dy)) for p in parts]

    gain.key(g, 1, moved(60), tween=True, ease=1)
    gain.key(g, 10, moved(0))
    s.clip(gain)


# The banners cover the clue post under them (200 high and its border).
BANNER_HEIGHT = 212


def make_banners(s):
    ribbon = box(s, "ribbon", 760, 70, GOLD, INK, 4, 34)
    frames_clip(s, "addedClip", [Use(label(s, "addedAnimal", "A NEW MARCHER JOINS THE BAND!", 32)),
                                 Use(label(s, "addedClue", "ONE MORE CLUE TODAY!", 34))])
    c = Clip("extraStepClip", 60)
    layer = c.layer()
    parts = [Use(ribbon), Use("addedClip", "added")]

    def at(x):
        return [Use(p.symbol, p.name, x=x) for p in parts]

    c.key(layer, 1, at(-1100), tween=True, ease=1)
    c.key(layer, 9, at(0))
    c.key(layer, 48, at(0), tween=True, ease=-1)
    c.key(layer, 58, at(1200))
    s.clip(c)
    reasons = []
    for f, (title, line, colour) in enumerate((("WRONG ORDER!", "Some clues were not kept.", RED),
                                               ("OUT OF TIME!", "The clock ran out.", RED),
                                               ("SAVED BY THE WHISTLE!", "Try the same day again.", GREEN)), 1):
        size = 42 if f == 3 else 50  # the longest title keeps clear of the panel's sides
        reasons.append([Use(panel(s, "reasonPanel", 640, BANNER_HEIGHT)),
                        Use(label(s, f"reasonTitle{f}", title, size, colour), y=-28),
                        Use(plain(s, f"reasonLine{f}", line, 28), y=42)])
    frames_clip(s, "reasonClip", reasons)
    s.clip(Clip("successBanner", 1).still([
        Use(panel(s, "successPanel", 640, BANNER_HEIGHT)),
        Use(label(s, "successTitle", "PERFECT MARCH!", 56, GREEN), y=-28),
        Use(plain(s, "successLine", "Every animal is happy. On to the next day!", 24), y=42)]))


def make_overlays(s):
    veil = dim(s)

    def overlay(cid, frames, w, h, texts, buttons, y=0):
        out = []
        for f in range(frames):
            uses = veil + [Use(panel(s, f"{cid}Panel", w, h), "instancePanel", y=y)]
            title, body = texts[f]
            uses.append(Use(label(s, f"{cid}Title{f}", title, 44, ORANGE), y=y - h / 2 + 60))
            uses.append(Use(plain(s, f"{cid}Body{f}", body, 28), y=y - h / 2 + 140))
            uses += buttons
            out.append(uses)
        return frames_clip(s, cid, out)

    overlay("popupClip", 3, 720, 380,
            [("HARD MODE IS LOCKED", "Finish one run in normal mode|to unlock hard mode."),
             ("SIGNING IN...", "Connecting to the game service.|Please wait a moment."),
             ("COULDN'T SIGN IN", "Check your connection|and try again later.")],
            [Use("okBtn", "okBtn", y=120)])
    overlay("allCluesClip", 3, 760, 380,
            [("READ EVERY CLUE FIRST!", "Swipe the posts or use the arrows|until you have seen them all."),
             ("MOVE SOMEONE FIRST!", "Drag the marchers left and right|into the order the clues ask for."),
             ("YOUR LUCKY WHISTLE", "If a march goes wrong, the whistle|lets you try the same day again.")],
            [Use("okBtn", "okBtn", y=120)])
    overlay("quitGameClip", 1, 640, 340, [("LEAVE THE GAME?", "The parade will wait for you.")],
            [Use("noBtn", "noBtn", x=-130, y=82), Use("yesBtn", "yesBtn", x=130, y=82)], y=-20)
    overlay("quitTitleClip", 1, 640, 340, [("BACK TO THE TITLE?", "This run will end here.")],
            [Use("noBtn", "noBtn", x=-130, y=82), Use("yesBtn", "yesBtn", x=130, y=82)], y=-20)
    overlay("switchHardClip", 1, 720, 640,
            [("YOU'RE A NATURAL!", "Ready for a challenge? Hard mode|has a clock and no whistles.")],
            [Use("tryHardBtn", "tryHard", y=65), Use("okForNowBtn", "okForNow", y=230)], y=20)


def make_info(s):
    leader_pictures(s)
    frames = []
    for f, heading in enumerate(("MORE GAMES FROM US", "MORE GAMES ON GOOGLE PLAY")):
        uses = [Use(panel(s, "infoPanel", 1240, 580), "instancePanel", y=-50),
                Use(label(s, "infoName", "MARCHING ORDERS", 32, GOLD), x=-400, y=-270),
                Use(plain(s, "infoAbout", "Put the animal band|in the order the|clues ask for, day|after day!", 26),
                    x=-450, y=10),
                Use(label(s, f"infoHeading{f}", heading, 30, BLUE), x=260, y=-305),
                Use("siteBtn", "pelmSiteBtn", x=-450, y=-130), Use("creditBtn", "musicCreditBtn", x=-450, y=170)]
        for name, y, blurb in (("Tindalo", -220, "Puzzles in a|sunny jungle"), ("Morrowick", -95, "A mystery in|the misty hills"),
                               ("Palbrey", 35, "Word games in|a castle"), ("Oxlend", 165, "A farmyard|adventure")):
            uses.append(Use(f"game{name}", f"{name.lower()}Btn", x=12, y=y))
            uses.append(Use(plain(s, f"blurb{name}", blurb, 26, BROWN, "start"), x=120, y=y))
        uses.append(Use("leader_leg_back", x=483, y=111, scale=1.1))
        uses.append(Use("leader_leg_front", x=499, y=111, scale=1.1))
        uses.append(Use("leader_body", x=490, y=120, scale=1.1))
        uses.append(Use("baton", x=541, y=61, scale=1.1, rotation=20))
        uses.append(Use("badge_duck", x=430, y=-190, scale=0.7, rotation=-12))
        uses.append(Use("badge_elephant", x=550, y=-110, scale=0.7, rotation=10))
        frames.append(uses)
    frames_clip(s, "infoBoxClip", frames)


def make_title(s):
    pole = s.svg("flagPole", 30, 300, rect(10, 20, 10, 276, "#8d5524", 4) + circle(15, 14, 11, GOLD), 15, 0)
    # The flag mesh takes the splitter picture's place: it is drawn centred on
    # the picture's left edge, so the tiny picture marks the flag's centre line.
    splitter = s.shape("splitterMark", "rect", 0, 0, 4, 4, "#ffffff00")
    logo = Clip("logoClip", 1)
    logo.key(logo.layer(), 1, [Use(pole, x=352, y=-310)])
    logo.key(logo.layer(), 1, [Use(splitter, "splitter", x=9, y=-292)])
    logo.key(logo.layer(), 1, [Use(label(s, "subtitle", "A PUZZLE PARADE", 34, GOLD), y=-150)])
    s.clip(logo)
    s.textures.append(("flag", icon(s, "flagArt", icons.flag_banner(), 0, 0), 2.25, (700, 100)))
    # Both badges stand side by side on the info page: the hard one says so,
    # in the red of the hard button.
    for name, pill, words, size in (("normal", "#433b37", "BEST DAY", 22), ("hard", "#7a2e22", "HARD BEST", 20)):
        s.clip(Clip(f"{name}BestClip", 1).still([
            Use(box(s, f"{name}BestPill", 250, 44, pill, None, 0, 22)),
            Use(label(s, f"{name}BestText", words, size, "#ffffff", None, 0), x=-42),
            Use("smallNumber", "best", x=70)]))


def make_end(s):
    frames_clip(s, "easyHardClip", [
        [Use(box(s, "modePill", 260, 46, BLUE, INK, 3, 23)), Use(label(s, "normalMode", "NORMAL MODE", 26))],
        [Use(box(s, "modePillHard", 260, 46, RED, INK, 3, 23)), Use(label(s, "hardMode", "HARD MODE", 26))]])
    star = s.svg("star", 60, 60, '<path d="M30 4 l8 17 l18 2 l-14 12 l4 19 l-16 -9 l-16 9 l4 -19 '
                 'l-14 -12 l18 -2 z" fill="#ffc93c" stroke="#2b2118" stroke-width="3" stroke-linejoin="round"/>',
                 30, 30)
    star_off = s.svg("starOff", 60, 60, '<path d="M30 4 l8 17 l18 2 l-14 12 l4 19 l-16 -9 l-16 9 l4 -19 '
                     'l-14 -12 l18 -2 z" fill="#d8d2c4" stroke="#2b2118" stroke-width="3" stroke-linejoin="round"/>',
                     30, 30)
    ratings = []
    for f, (words, stars) in enumerate((("NEW BEST!", 3), ("SO CLOSE!", 2), ("GOOD RUN!", 1),
                                        ("KEEP PRACTISING!", 0)), 1):
        uses = [Use(star if i < stars else star_off, x=(i - 1) * 64, y=-30) for i in range(3)]
        uses.append(Use(label(s, f"rating{f}", words, 32, ORANGE), y=40))
        ratings.append(uses)
    frames_clip(s, "ratingClip", ratings)


def make_gameplay(out):
    s = Scene("gameplayScreen")
    s.options += ['<breakApart path="logo"/>', '<quality path="logo.splitter" value="2.25"/>',
                  '<optimiseScale path="logo.splitter" value="0"/>']
    # Flat veils and panels keep well at a lower resolution; it halves the atlas.
    for overlay in ("popup", "allClues", "quitGameConfirm", "quitToTitleConfirm", "switchToHard"):
        s.options.append(f'<quality path="{overlay}.instancePanel" value="0.5"/>')
        s.options.append(veil_quality(f"{overlay}.instanceVeil"))
    s.options.append('<quality path="infoBox.instancePanel" value="0.5"/>')
    s.options.append('<quality path="instanceEndPanel" value="0.5"/>')
    # Kept as pictures of its own, not one flat picture, like the failure banners.
    s.options.append('<breakApart path="instanceSuccessBanner"/>')
    make_digits(s)
    make_buttons(s)
    make_post(s)
    make_date(s)
    make_whistles(s)
    make_banners(s)
    make_overlays(s)
    make_info(s)
    make_title(s)
    make_end(s)
    # A time display with its clock and label in every digit frame.
    p = Pages(s)
    title_pages = (TITLE, INFO)
    # Opaque, in the shade the road gave it: the road's dashes would show through.
    p.on(PLAYING, Use(box(s, "counterPanel", 660, 124, "#48423e", None, 0, 24), x=-162, y=285))
    p.on((END,), Use(panel(s, "endPanel", 1220, 300, CREAM), "instanceEndPanel", y=62))
    p.on(title_pages, Use("logoClip", "logo"))
    p.on((INFO,), Use("infoBoxClip", "infoBox"))
    p.on(PLAYING + (END,), Use("postStrip", "posts", y=-240))
    p.on(PLAYING + (END,), Use("dotRow", "dots", y=-120))
    p.put({TUT: Use("arrowLeftBtn", "arrowLeftBtn", x=-345, y=-240),
           GAME: Use("arrowLeftBtn", "arrowLeftBtn", x=-345, y=-240),
           END: Use("arrowLeftBtn", "arrowLeftBtn", x=-420, y=-290)})
    p.put({TUT: Use("arrowRightBtn", "arrowRightBtn", x=345, y=-240),
           GAME: Use("arrowRightBtn", "arrowRightBtn", x=345, y=-240),
           END: Use("arrowRightBtn", "arrowRightBtn", x=420, y=-290)})
    # Counters of the playing pages.
    p.on(PLAYING, Use("dateClip", "date", x=-432, y=285))
    # Four digits wide each, a digit's height apart; the clock keeps a gap to the
    # calendar's left and to its own digits.
    for text_id, words, x in (("dayLabel", "DAY", -318), ("bestLabel", "BEST", -198), ("movesLabel", "MOVES", -78)):
        p.on(PLAYING, Use(label(s, text_id, words, 22, GOLD, None, 0), x=x, y=250))
    p.on(PLAYING, Use("bigNumber", "days", x=-318, y=302))
    p.on(PLAYING, Use("bigNumber", "best", x=-198, y=302))
    p.on(PLAYING, Use("bigNumber", "moves", x=-78, y=302))
    p.on(PLAYING, Use(label(s, "bonusLabel", "BONUS", 22, GOLD, None, 0), "bonusText", x=60, y=250))
    p.on(PLAYING, Use("bigNumber", "bonus", x=60, y=302))
    p.on(PLAYING, Use("timeNumber", "time", x=94, y=302))
    # Buttons.
    p.on(title_pages + (END,), Use("scoreBtn", "scoreBtn", x=-580, y=300))
    p.on(title_pages + (END,), Use("achievBtn", "achievBtn", x=-470, y=300))
    p.on(title_pages, Use("playBtn", "playBtn", x=-152, y=300))
    p.on(title_pages, Use("hardBtn", "hardBtn", x=162, y=300))
    p.on(title_pages, Use("hardLockedBtn", "hardLockedBtn", x=162, y=300))
    p.on(title_pages + (END,), Use("muteBtn", "muteBtn", x=470, y=300))
    p.on(title_pages, Use("infoBtn", "infoBtn", x=580, y=300))
    # Above their buttons; the info box reaches down to there, so on the info
    # page they stand in its left column, under the game's name.
    p.put({TITLE: Use("normalBestClip", "normalBest", x=-152, y=226),
           INFO: Use("normalBestClip", "normalBest", x=-480, y=-205)})
    p.put({TITLE: Use("hardBestClip", "hardBest", x=162, y=226),
           INFO: Use("hardBestClip", "hardBest", x=-215, y=-205)})
    p.on(PLAYING, Use("menuGameBtn", "menuGameBtn", x=-565, y=285))
    p.on((GAME,), Use("whistleBtn", "whistleBtn", x=235, y=285))
    p.on(PLAYING, Use("whistleDisplay", "whistle1", x=235, y=285))
    p.on(PLAYING, Use("marchBtn", "marchBtn", x=465, y=285))
    # End page.
    p.on((END,), Use(label(s, "endTitle", "THE PARADE IS OVER", 44, ORANGE), y=-50))
    p.on((END,), Use("easyHardClip", "easyHard", y=2))
    p.on((END,), Use("dateClip", "date", x=-460, y=110))
    p.on((END,), Use(label(s, "reachedLabel", "DAY REACHED", 26, BLUE, None, 0), x=-230, y=60))
    p.on((END,), Use("hugeNumber", "days", x=-230, y=128))
    p.on((END,), Use(label(s, "bestBeforeLabel", "BEST SO FAR", 26, BLUE, None, 0), x=50, y=60))
    p.on((END,), Use("hugeNumber", "best", x=50, y=128))
    p.on((END,), Use("ratingClip", "rating", x=380, y=110))
    p.on((END,), Use("hardSwitchBtn", "hardSwitchBtn", x=-275, y=300))
    p.on((END,), Use("playSwitchBtn", "playSwitchBtn", x=-275, y=300))
    p.on((END,), Use("playAgainBtn", "playAgainBtn", x=150, y=300))
    p.on((END,), Use("menuBtn", "menuBtn", x=580, y=300))
    # Banners.
    p.on((SUCCESS,), Use("successBanner", "instanceSuccessBanner", y=-240))
    p.on((FAILURE,), Use("reasonClip", "reason", y=-240))
    p.on((TUT, GAME), Use("extraStepClip", "extraStep", y=-80))
    p.on((SUCCESS,), Use("bonusWhistleClip", "bonusWhistle"))
    p.on((SUCCESS,), Use("timeBonusClip", "timeBonus", x=94, y=190))
    # Overlays, topmost.
    p.on((GAME,), Use("switchHardClip", "switchToHard"))
    p.on((GAME,), Use("quitTitleClip", "quitToTitleConfirm"))
    p.on((GAME,), Use("allCluesClip", "allClues"))
    p.on((TITLE,), Use("quitGameClip", "quitGameConfirm"))
    p.on(title_pages + (END,), Use("popupClip", "popup"))
    s.root = s.clip(p.root)
    s.write(out)
