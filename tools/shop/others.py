from gen import *
import os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from host_figure import host as host_figure, width_for
out=sys.argv[1]
C=(0.5,0.5); T=(0.5,1); B=(0.5,0)

def host_block(hostpos=(-330,250), bubblepos=(0,600), bubblesize=(860,420), bubble_children=None):
    host=host_figure(rt(C,hostpos,(width_for(370),370)))
    bubble=node("Bubble",[rt(C,bubblepos,bubblesize), img("ShopBubble", aspect=False)], bubble_children)
    return host,bubble
def host_anim(kind, hostpos, bubblepos, extra):
    d={"type":kind,"hostRoot":{"ref":"Host"},"timeToShowHost":0.3,"timeToHideHost":0.2,"hostAnimation":{"ref":"Host"},
       "speechRoot":{"ref":"Bubble"},"positionShownSpeech":list(bubblepos),"positionHiddenSpeech":[bubblepos[0],bubblepos[1]+200],
       "timeToShowSpeech":0.3,"timeToHideSpeech":0.2}
    d.update(extra); return d

# --- the desktop store's confirmation card
card=node("Card",[rt(C,(0,0),(860,760)), img("ShopCard", raycast=True, aspect=False)],[
  node("Header",[rt(T,(0,-75),(780,110)), text("",46,"#ffd23f",True), loc("STORE_DEMO_TITLE")]),
  node("Title",[rt(T,(0,-230),(760,100)), text("",52,"#2b1b5e",True,True)]),
  node("Price",[rt(T,(0,-350),(760,110)), text("",72,"#e63946",True)]),
  node("Notice",[rt(T,(0,-480),(760,100)), text("",34,"#2b1b5e",False,True), loc("STORE_DEMO_NOTICE")]),
  button("Cancel",B,(-200,95),(340,120),"ShopButtonPlain", label("Label","STORE_DEMO_CANCEL","",42,"#ffffff",True,(0,0,0,0))),
  button("Buy",B,(200,95),(340,120),"ShopButtonBuy", label("Label","STORE_DEMO_BUY","",46,"#2b1b5e",True,(0,10,0,0))),
])
write(out+"/StoreConfirmCardView.json",{"name":"StoreConfirmCardView","components":root("StoreConfirmCardView",950,
  {"type":"StoreConfirmCardView","titleText":{"ref":"Card/Title"},"priceText":{"ref":"Card/Price"},"buyButton":{"ref":"Card/Buy"},"cancelButton":{"ref":"Card/Cancel"}},
  [{"type":"ClickSoundEmmiter","buttons":[{"ref":"Card/Buy"},{"ref":"Card/Cancel"}]}]),
  "children":[node("Shade",[rt(stretch=True), img(color="#000000b0", raycast=True)]),card]})

# --- not enough questions
hp=(-330,270); bp=(0,640)
host,bubble=host_block(hp,bp,(860,420),[
  node("Title",[rt(T,(0,-70),(760,80)), text("",46,"#2b1b5e",True), loc("NOT_ENOUGH_QUESTIONS_TITLE")]),
  node("TitleEnough",[rt(T,(0,-70),(760,80)), text("",46,"#2b1b5e",True), loc("NOT_ENOUGH_QUESTIONS_ENOUGH_TITLE")], active=False),
  node("Missing",[rt(T,(0,-200),(720,150)), text("",40,"#2b1b5e",False,True), loc("NOT_ENOUGH_QUESTIONS_TEXT")]),
  node("Enough",[rt(T,(0,-200),(720,150)), text("",40,"#2b1b5e",False,True), loc("NOT_ENOUGH_QUESTIONS_ENOUGH")], active=False),
])
buy=button("Buy",C,(0,-20),(620,150),"ShopButtonBuy", label("Label","NOT_ENOUGH_QUESTIONS_BUY","",42,"#2b1b5e",True,(0,10,0,0)))
video=button("Video",C,(0,-190),(620,150),"ShopButtonVideo", node("Label",[{"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,1],"offsetMin":[110,10],"offsetMax":[-30,0]}, text("",38,"#2b1b5e",True), loc("NOT_ENOUGH_QUESTIONS_ADS")]))
timer=node("Timer",[rt(C,(0,-360),(700,120))],[
  node("Clock",[rt((0,0.5),(60,0),(100,100)), img("ShopClock")]),
  node("Caption",[rt((0,0.5),(380,22),(520,50)), text("",32,"#ffffff"), loc("NOT_ENOUGH_QUESTIONS_TIMER")]),
  node("Countdown",[rt((0,0.5),(380,-28),(520,60)), text("--:--",48,"#ffd23f",True)]),
])
cont=button("Continue",C,(0,-360),(620,150),"ShopButtonBuy", label("Label","UI_CONTINUE","",50,"#2b1b5e",True,(0,10,0,0)), active=False)
cancel=button("Cancel",C,(0,-560),(620,130),"ShopButtonPlain", label("Label","UI_CANCEL","",44,"#ffffff",True,(0,0,0,0)))
na={"timeToAnimateButtons":0.25,"timeBetweenAnimatingButtonGroups":0.08,
 "getQuestionsRoot":{"ref":"Buy"},"positionShownGetQuestions":[0,-20],"positionInitialGetQuestions":[-1200,-20],"positionHiddenGetQuestions":[1200,-20],
 "watchAdsRoot":{"ref":"Video"},"positionShownWatchAds":[0,-190],"positionInitialWatchAds":[-1200,-190],"positionHiddenWatchAds":[1200,-190],
 "timerRoot":{"ref":"Timer"},"continueRoot":{"ref":"Continue"},"positionShownTimerAndContinue":[0,-360],"positionHiddenTimerAndContinue":[0,-1400],
 "cancelRoot":{"ref":"Cancel"},"positionShownCancel":[0,-560],"positionHiddenCancel":[0,-1400]}
# the continue button sits where buy does; its own shown place is set by the view's layout, the wave moves the timer row's place
write(out+"/NotEnoughQuestionsPopupView.json",{"name":"NotEnoughQuestionsPopupView","components":root("NotEnoughQuestionsPopupView",500,
  {"type":"NotEnoughQuestionsPopupView","groupsNotEnough":[{"ref":"Bubble/Title"},{"ref":"Bubble/Missing"},{"ref":"Buy"},{"ref":"Timer"}],
   "groupsEnough":[{"ref":"Bubble/TitleEnough"},{"ref":"Bubble/Enough"},{"ref":"Continue"}],"textNotEnough":{"ref":"Bubble/Missing"},
   "textAdsQuestions":{"ref":"Video/Label"},"textTimer":{"ref":"Timer/Countdown"},"addQuestionsButton":{"ref":"Buy"},
   "getQuestionsByAdsButton":{"ref":"Video"},"continueButton":{"ref":"Continue"},"cancelButton":{"ref":"Cancel"}},
  [host_anim("AnimationCanvasPopupNotEnoughQuestions",hp,bp,na),
   {"type":"ClickSoundEmmiter","buttons":[{"ref":"Buy"},{"ref":"Video"},{"ref":"Continue"},{"ref":"Cancel"}]},
   {"type":"WooshSoundEmmiter","emitOnEnable":True,"emitOnDisable":True}]),
  "children":[shade(),host,bubble,buy,video,timer,cont,cancel]})

# --- no more questions (in a level)
hp=(-330,270); bp=(0,640)
host,bubble=host_block(hp,bp,(860,420),[
  node("Text",[rt(T,(0,-170),(740,250)), text("",44,"#2b1b5e",True,True), loc("NO_MORE_QUESTIONS_TEXT")]),
])
buy=button("Buy",C,(0,-20),(620,150),"ShopButtonBuy", label("Label","NO_MORE_QUESTIONS_BUY","",46,"#2b1b5e",True,(0,10,0,0)))
promo=node("Promo",[rt(C,(0,-20),(620,150)), img("ShopButtonBuy", raycast=True, aspect=False), {"type":"Button"}],[
  label("Label","NO_MORE_QUESTIONS_PROMO","",46,"#2b1b5e",True,(0,10,0,0)),
  node("Ribbon",[rt((1,1),(-60,0),(220,72)), img("ShopRibbon", aspect=False)],[label("Label","SHOP_PROMO_RIBBON","",30,"#ffffff",True,(14,8,-14,0))]),
], active=False)
video=button("Video",C,(0,-190),(620,150),"ShopButtonVideo", label("Label",None,"",36,"#2b1b5e",True,(110,10,-30,0)), active=False)
vexo=button("Vexo",C,(0,-380),(620,130),"ShopButtonPlain", label("Label","NO_MORE_QUESTIONS_VEXO","",44,"#ffd23f",True,(0,0,0,0)))
write(out+"/NoMoreQuestionsPopupView.json",{"name":"NoMoreQuestionsPopupView","components":root("NoMoreQuestionsPopupView",500,
  {"type":"NoMoreQuestionsPopupView","buyButton":{"ref":"Buy"},"promoBuyButton":{"ref":"Promo"},"vexoButton":{"ref":"Vexo"},
   "videoButton":{"ref":"Video"},"videoText":{"ref":"Video/Label"}},
  [host_anim("AnimationCanvasPopupNoMoreQuestions",hp,bp,{}),
   {"type":"ClickSoundEmmiter","buttons":[{"ref":"Buy"},{"ref":"Promo"},{"ref":"Video"},{"ref":"Vexo"}]},
   {"type":"WooshSoundEmmiter","emitOnEnable":True,"emitOnDisable":True}]),
  "children":[shade(),host,bubble,buy,promo,video,vexo]})

# --- the promotion pack
items=[]
for i,(x,sp) in enumerate([(-250,"ShopItemBomb"),(0,"ShopItemLetter"),(250,"ShopItemDefinition")]):
    items.append(node(f"Bonus{i}",[rt(T,(x,-790),(190,190)), img(sp)]))
    items.append(node(f"BonusAmount{i}",[rt(T,(x,-930),(200,80)), text("",56,"#ffd23f",True)]))
window=node("Window",[rt(C,(0,0),(900,1240)), img("ShopWindow", raycast=True, aspect=False)],[
  node("Background",[rt(T,(0,-330),(820,520)), img("ShopBgQuestions", aspect=False)]),
  node("Title",[rt(T,(0,-110),(700,110)), text("",56,"#ffd23f",True), loc("PROMO_PACK_TITLE")]),
  node("Ribbon",[rt(T,(255,-215),(280,90))],[node("Image",[rt(stretch=True), img("ShopRibbon", aspect=False)]),label("Label","SHOP_PROMO_RIBBON","",40,"#ffffff",True,(20,14,-20,0))]),
  node("Questions",[rt(T,(-110,-360),(260,260)), img("ShopItemQuestions")]),
  node("QuestionAmount",[rt(T,(150,-340),(260,140)), text("",110,"#ffd23f",True)]),
  node("QuestionsLabel",[rt(T,(150,-440),(260,60)), text("",40,"#ffffff",True), loc("PROMO_PACK_QUESTIONS")]),
  node("Text",[rt(T,(0,-640),(760,90)), text("",36,"#ffffff",False,True), loc("PROMO_PACK_TEXT")]),
  *items,
  button("Buy",B,(0,130),(620,150),"ShopButtonBuy", label("Label",None,"",50,"#2b1b5e",True,(0,10,0,0))),
  button("Close",(1,1),(-30,-30),(110,110),"ShopClose"),
])
write(out+"/PromoPackView.json",{"name":"PromoPackView","components":root("PromoPackView",500,
  {"type":"PromoPackView","questionAmount":{"ref":"Window/QuestionAmount"},
   "bonusesAmount":[{"ref":"Window/BonusAmount0"},{"ref":"Window/BonusAmount1"},{"ref":"Window/BonusAmount2"}],
   "buyText":{"ref":"Window/Buy/Label"},"buy":{"ref":"Window/Buy"},"close":{"ref":"Window/Close"}},
  [{"type":"AnimationCanvasPopupShopPurchase","windowRoot":{"ref":"Window"},"positionInitial":[0,-1600],"positionShown":[0,0],"positionHidden":[0,-1600],"timeToShow":0.35,"timeToHide":0.25},
   {"type":"ClickSoundEmmiter","buttons":[{"ref":"Window/Buy"},{"ref":"Window/Close"}]},
   {"type":"WooshSoundEmmiter","emitOnEnable":True,"emitOnDisable":True}]),
  "children":[shade(),window]})

# --- promotions not loaded
card=node("Card",[rt(C,(0,0),(860,620)), img("ShopWindow", raycast=True, aspect=False)],[
  node("Icon",[rt(T,(0,-150),(180,180)), img("ShopSpinner")]),
  node("Text",[rt(T,(0,-340),(740,170)), text("",42,"#ffffff",False,True)]),
  button("Ok",B,(0,110),(480,140),"ShopButtonBuy", label("Label",None,"",50,"#2b1b5e",True,(0,10,0,0))),
])
write(out+"/PromosNotLoadedPopupView.json",{"name":"PromosNotLoadedPopupView","components":root("PromosNotLoadedPopupView",500,
  {"type":"PromosNotLoadedPopupView","askText":{"ref":"Card/Text"},"askButton":{"ref":"Card/Ok"},"askButtonText":{"ref":"Card/Ok/Label"}},
  [{"type":"ClickSoundEmmiter","buttons":[{"ref":"Card/Ok"}]},{"type":"WooshSoundEmmiter","emitOnEnable":True,"emitOnDisable":True}]),
  "children":[shade(),card]})

# --- the bonus-for-video offer
hp=(-330,270); bp=(0,640)
host,bubble=host_block(hp,bp,(860,420),[node("Text",[rt(T,(0,-170),(740,260)), text("",42,"#2b1b5e",True,True)])])
watch=button("Watch",C,(0,-20),(620,150),"ShopButtonVideo", label("Label","UI_WATCH_VIDEO","",42,"#2b1b5e",True,(110,10,-30,0)))
cancel=button("Cancel",C,(0,-200),(620,130),"ShopButtonPlain", label("Label","UI_NO_THANKS","",44,"#ffffff",True,(0,0,0,0)))
cont=button("Continue",C,(0,-20),(620,150),"ShopButtonBuy", label("Label","UI_CONTINUE","",50,"#2b1b5e",True,(0,10,0,0)), active=False)
write(out+"/PromoStep1View.json",{"name":"PromoStep1View","components":root("PromoStep1View",500,
  {"type":"PromoStep1View","hostText":{"ref":"Bubble/Text"},"continueButton":{"ref":"Continue"},"watchAds":{"ref":"Watch"},"cancel":{"ref":"Cancel"}},
  [host_anim("AnimationCanvasPopupBonusForAds",hp,bp,{"timeToAnimateButtons":0.25,"timeBetweenAnimatingButtonGroups":0.08,
     "watchAdsRoot":{"ref":"Watch"},"positionShownWatchAds":[0,-20],"positionInitialWatchAds":[-1200,-20],"positionHiddenWatchAds":[1200,-20],
     "cancelRoot":{"ref":"Cancel"},"positionShownCancel":[0,-200],"positionHiddenCancel":[0,-1400]}),
   {"type":"ClickSoundEmmiter","buttons":[{"ref":"Watch"},{"ref":"Cancel"},{"ref":"Continue"}]},
   {"type":"WooshSoundEmmiter","emitOnEnable":True,"emitOnDisable":True}]),
  "children":[shade(),host,bubble,watch,cancel,cont]})
